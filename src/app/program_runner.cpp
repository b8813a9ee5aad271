#include "app/program_runner.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>

#include "app/bottom_row.h"
#include "app/chain_save.h"
#include "app/known_settings.h"
#include "app/machine_setup.h"
#include "app/quit_exit.h"
#include "app/version.h"
#include "common/chain.h"
#include "common/stored_values.h"
#include "common/worksheet_block.h"
#include "pc/host/block_lock.h"
#include "pc/host/host_file.h"
#include "pc/host/picture.h"
#include "pc/host/png_file.h"
#include "pc/host/process.h"
#include "pc/host/screen_dump.h"

namespace app {

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kExitScriptEnded = 3;
// A command waits this long for the block's owner to finish; a program with
// screens does not wait at all.
constexpr auto kCommandLockWait = std::chrono::seconds(3);
// The worksheet marks the block before every chain ("VXRT"); the modules
// take anything shorter than this as no mark.
constexpr size_t kShortestMark = 2;

// Read once: a pipe gives its bytes only once.
std::unique_ptr<common::WorksheetState> LoadBlock(const std::string& path, std::string& error,
                                                  bool& found) {
  std::optional<std::string> bytes = pc::host::ReadWholeFile(path);
  found = bytes.has_value();
  // No block yet: an empty one, which a module takes as "not started by the
  // worksheet".
  if (!bytes) return std::make_unique<common::WorksheetState>();
  std::unique_ptr<common::WorksheetState> block;
  if (bytes->empty())
    error = "the file is empty";
  else
    block = common::DecodeWorksheetBlock(*bytes, error);
  if (!block) error = "worksheet block " + path + ": " + error;
  return block;
}

// A damaged block set aside as BLOCK.bad for a fresh one (through a link:
// the file it names): what the worksheet's screens say about it, or "" when
// it cannot be set aside. A device or a pipe is never replaced.
std::string SetAsideDamagedBlock(const std::string& path, const std::string& error) {
  std::string target = pc::host::ThroughLinks(path);
  if (!pc::host::SpecialFileKind(target).empty()) return "";
  std::string bad = target + ".bad";
  if (!pc::host::RenameFile(target, bad)) return "";
  return error + ". A fresh worksheet; the old file is " + bad;
}

// What the pilot can do about a block that cannot be read.
std::string WayOut(const std::string& path, const std::string& program, bool offers_fresh) {
  std::string target = pc::host::ThroughLinks(path);
  if (std::string kind = pc::host::SpecialFileKind(target); !kind.empty())
    return "; it is " + kind +
           ", which is read and written into but never replaced: name a block file with --block";
  if (!offers_fresh) return "";
  return "; " + program + " without a command starts a fresh worksheet and keeps the old file as " +
         target + ".bad";
}

void DumpScreen(pc::Machine& machine, const CommandLine& cl) {
  if (cl.dump_screen &&
      !pc::host::WriteFileAtomically(*cl.dump_screen, pc::host::ScreenDump(machine.Screen())))
    std::cerr << "cannot write the screen dump " << *cl.dump_screen << "\n";
  if (cl.dump_picture &&
      !pc::host::WritePng(*cl.dump_picture, pc::host::RenderScreen(machine.Screen())))
    std::cerr << "cannot write the picture " << *cl.dump_picture << "\n";
}

// The card the worksheet's display adapter setting names: 1 CGA, 2 and 3
// EGA, 4 Hercules, none (0) a monochrome text card.
pc::VideoCard CardOfAdapter(float adapter) {
  if (adapter < 1) return pc::VideoCard::kMda;
  if (adapter == 1) return pc::VideoCard::kCga;
  if (adapter == 4) return pc::VideoCard::kHercules;
  return pc::VideoCard::kEga;
}

}  // namespace

int RunProgram(int argc, char** argv, const ProgramInfo& info, const ProgramBody& body) {
  std::string error;
  std::optional<CommandLine> cl = ParseCommandLine(argc, argv, error);
  if (!cl) {
    std::cerr << info.name << ": " << error << "\nTry " << info.name << " --help\n";
    return kExitUsage;
  }
  if (cl->help) {
    std::cout << Usage(info.name, info.summary, info.arguments_help);
    return 0;
  }
  if (cl->version) {
    std::cout << VersionText(info.name);
    return 0;
  }
  if (!cl->arguments.empty() && info.arguments_help.empty()) {
    std::cerr << info.name << ": takes no arguments (" << cl->arguments.front() << ")\n";
    return kExitUsage;
  }
  // A mistyped --set ends the run before anything happens.
  bool bad_setting = false;
  for (const auto& [key, value] : cl->settings)
    if (std::string problem = SettingProblem(key, value); !problem.empty()) {
      std::cerr << info.name << ": --set " << problem << "\n";
      bad_setting = true;
    }
  if (bad_setting) return kExitUsage;
  const FilePlaces places = FindFilePlaces(*cl);
  cl->block = places.block.path;
  if (!MakePilotFolder(places, error)) {
    std::cerr << info.name << ": " << error << "\n";
    return kExitFailure;
  }
  if (info.before_lock) info.before_lock(cl->arguments);
  std::unique_ptr<pc::host::BlockLock> block_lock;
  if (!(info.only_reads && info.only_reads(cl->arguments))) {
    auto wait = cl->arguments.empty() ? std::chrono::milliseconds(0) : kCommandLockWait;
    block_lock = pc::host::BlockLock::Take(cl->block, info.name, wait, error);
    if (!block_lock) {
      std::cerr << info.name << ": " << error << "; it is not opened a second time\n";
      return kExitFailure;
    }
  }
  pc::Settings settings;
  std::unique_ptr<pc::Machine> machine = SetUpMachine(*cl, settings, error, &places);
  if (machine && !RefreshLibraryCopies(places, machine->dos().DriveFolder('D'), error))
    machine.reset();
  if (!machine) {
    std::cerr << info.name << ": " << error << "\n";
    return kExitFailure;
  }
  bool block_file = false;
  std::unique_ptr<common::WorksheetState> block = LoadBlock(cl->block, error, block_file);
  std::string set_aside;
  if (!block && info.offers_fresh_block && cl->arguments.empty() &&
      !(set_aside = SetAsideDamagedBlock(cl->block, error)).empty())
    block = std::make_unique<common::WorksheetState>();
  if (!block) {
    error += WayOut(cl->block, info.name, info.offers_fresh_block);
    machine.reset();
    std::cerr << info.name << ": " << error << "\n";
    return kExitFailure;
  }
  // Values no program writes are replaced before anyone sees them.
  const std::string repaired = set_aside.empty() ? common::RepairStoredValues(*block) : set_aside;
  machine->SetVideoCard(CardOfAdapter(block->WsParam[common::param::kDisplayAdapter]));
  auto save_block = [&] {
    return pc::host::WriteFileAtomically(cl->block, common::EncodeWorksheetBlock(*block));
  };
  auto notice = [&](const std::string& text) {
    // Without a screen (scripts, commands), it goes with the other messages.
    if (cl->display == "headless")
      std::cerr << info.name << ": " << text << "\n";
    else
      ShowStartNotice(*machine, text);
  };
  Session session{*machine,
                  *block,
                  *cl,
                  settings,
                  places,
                  save_block,
                  block_file && block->WorksheetMark.size() >= kShortestMark,
                  notice,
                  ""};
  // A print command's complaint that no screen showed is told at the end.
  machine->printer().OnUntakenComplaint([&info](const std::string& complaint) {
    std::cerr << info.name << ": printer: " << complaint << "\n";
  });
  auto quit_signals = std::make_unique<pc::host::QuitSignals>();
  machine->keyboard().SetQuitWatch([&quit_signals] { return quit_signals->Pending(); });
  auto end_on_quit = [&](const pc::QuitRequest& quit) {
    machine->dos().Terminate(kExitFailure);
    DumpScreen(*machine, *cl);
    return EndOnQuit(info.name, cl->block, quit,
                     info.saves_block_on_quit ? std::function<bool()>(save_block) : nullptr,
                     quit_signals, machine);
  };

  try {
    if (!repaired.empty()) notice(repaired);
    int code = body(session);
    machine->dos().Terminate(static_cast<uint8_t>(code));
    machine->Present();
    DumpScreen(*machine, *cl);
    machine.reset();
    if (!session.closing_note.empty())
      std::cerr << info.name << ": " << session.closing_note << "\n";
    return code;
  } catch (const pc::KeyScriptEnded&) {
    // The worksheet keeps its rows on this way out too.
    if (info.saves_block_on_quit && !save_block())
      std::cerr << info.name << ": cannot save the worksheet block " << cl->block << ": "
                << std::strerror(errno) << "\n";
    machine->dos().Terminate(kExitScriptEnded);
    DumpScreen(*machine, *cl);
    return kExitScriptEnded;
  } catch (const pc::QuitRequest& quit) {
    return end_on_quit(quit);
  } catch (const common::ChainRequest& chain) {
    // A signal that came while the module finished its work (one that
    // chains without reading a key) ends it as anywhere else.
    if (std::optional<pc::QuitRequest> quit = quit_signals->Pending()) return end_on_quit(*quit);
    machine->Present();
    // A failed save keeps the screen and the block until the pilot gives up.
    // A script that ends at the question gives up too: the failed save, not
    // the script, is what the caller must hear of.
    bool saved = false;
    std::string reason;
    try {
      saved = SaveBlockForChain(*machine, save_block, reason);
    } catch (const pc::KeyScriptEnded&) {
    } catch (const pc::QuitRequest& quit) {
      return end_on_quit(quit);
    }
    if (!saved) {
      machine->dos().Terminate(kExitFailure);
      DumpScreen(*machine, *cl);
      machine.reset();
      std::cerr << info.name << ": cannot save the worksheet block " << cl->block << ": " << reason
                << "\n";
      return kExitFailure;
    }
    machine->dos().Terminate(0);
    std::optional<std::string> keys;
    if (machine->keyboard().HasScript()) keys = machine->keyboard().UnreadScript();
    if (cl->no_chain) {
      DumpScreen(*machine, *cl);
      machine.reset();
      std::cout << chain.program << "\n";
      return 0;
    }
    // From the save on, a quit signal waits, blocked, and goes with the
    // exec: the next program meets it at its start and ends the chain as
    // anywhere else (the block saved, the line printed, the signal's status).
    quit_signals->HoldForHandOff();
    machine->display().Suspend();
    // The sibling does not end our printer's job: its last bytes go now.
    machine->printer().Close();
    pc::host::ExecSibling(chain.program, cl->ForChain(keys), error);
    pc::host::QuitSignals::Release();
    machine.reset();
    std::cerr << info.name << ": " << error << "\n";
    return kExitFailure;
  }
}

}  // namespace app
