#include "app/command_line.h"

#include <string_view>

#include "app/known_settings.h"

namespace app {

std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::string& error) {
  CommandLine cl;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      cl.help = true;
    } else if (arg == "--version") {
      cl.version = true;
    } else if (arg == "--config") {
      if (!value(cl.config)) return std::nullopt;
      cl.config_given = true;
    } else if (arg == "--block") {
      if (!value(cl.block)) return std::nullopt;
      cl.block_given = true;
    } else if (arg == "--display") {
      if (!value(v)) return std::nullopt;
      if (v != "terminal" && v != "window" && v != "headless") {
        error = "--display must be terminal, window or headless";
        return std::nullopt;
      }
      cl.display = v;
    } else if (arg == "--keys") {
      if (!value(v)) return std::nullopt;
      cl.keys = v;
    } else if (arg == "--virtual-clock") {
      cl.virtual_clock = true;
    } else if (arg == "--dump-screen") {
      if (!value(v)) return std::nullopt;
      cl.dump_screen = v;
    } else if (arg == "--dump-picture") {
      if (!value(v)) return std::nullopt;
      cl.dump_picture = v;
    } else if (arg == "--no-chain") {
      cl.no_chain = true;
    } else if (arg == "--set") {
      if (!value(v)) return std::nullopt;
      size_t eq = v.find('=');
      if (eq == std::string::npos || eq == 0) {
        error = "--set needs SECTION.KEY=VALUE";
        return std::nullopt;
      }
      cl.settings.emplace_back(v.substr(0, eq), v.substr(eq + 1));
    } else if (arg.size() > 1 && arg[0] == '-' && cl.arguments.empty()) {
      error = "unknown option " + std::string(arg);
      return std::nullopt;
    } else {
      cl.arguments.emplace_back(arg);
    }
  }
  return cl;
}

std::vector<std::string> CommandLine::ForChain(
    const std::optional<std::string>& remaining_keys) const {
  std::vector<std::string> args;
  if (config_given) args.insert(args.end(), {"--config", config});
  args.insert(args.end(), {"--block", block});
  if (display) args.insert(args.end(), {"--display", *display});
  if (remaining_keys) args.insert(args.end(), {"--keys", *remaining_keys});
  if (virtual_clock) args.push_back("--virtual-clock");
  if (dump_screen) args.insert(args.end(), {"--dump-screen", *dump_screen});
  if (dump_picture) args.insert(args.end(), {"--dump-picture", *dump_picture});
  for (const auto& [key, value] : settings) args.insert(args.end(), {"--set", key + "=" + value});
  return args;
}

std::string Usage(const std::string& program, const std::string& summary,
                  const std::string& arguments_help) {
  return "Usage: " + program + " [options]" + (arguments_help.empty() ? "" : " [command]") + "\n" +
         summary +
         "\n\nOptions:\n"
         "  --config FILE       settings file (default: see Files below)\n"
         "  --block FILE        worksheet block file (default worksheet.blk in the\n"
         "                      pilot's folder)\n"
         "  --display terminal|window|headless\n"
         "                      where the screen goes (default terminal); F12\n"
         "                      saves the screen as screen-DATE-TIME.png\n"
         "  --keys SCRIPT       type these keys first: plain characters stand for\n"
         "                      themselves; {Enter} {Esc} {Bksp} {Tab} {Up} {Down}\n"
         "                      {Left} {Right} {PgUp} {PgDn} {Home} {End} {Ins} {Del}\n"
         "                      {F1}..{F10} {F12} {AltA}..{AltZ} name keys; {{ is a\n"
         "                      brace; {Wait N} holds the next key back N clock\n"
         "                      ticks\n"
         "  --virtual-clock     time passes only while the program waits (tests)\n"
         "  --dump-screen FILE  at exit, write the screen: 25 text rows, a blank\n"
         "                      line, 25 rows of attributes in hex\n"
         "  --dump-picture FILE\n"
         "                      at exit, save the screen as a PNG picture: a\n"
         "                      graphics screen at its own resolution, a text\n"
         "                      screen drawn with the 8 x 16 font\n"
         "  --no-chain          do not start the next program: save the block,\n"
         "                      print the program's name and exit\n"
         "  --set SECTION.KEY=VALUE\n"
         "                      override one setting of the settings file\n"
         "  --help              this text\n"
         "  --version           the program's version and the commit it was built from\n" +
         arguments_help + SettingsHelp() +
         "\nExit status:\n"
         "  0 done, 1 failure, 2 bad command line, 3 the key script ran out while the\n"
         "  program waited for a key (headless only).\n"
         "\nFiles:\n"
         "  Settings come from the first of: --config FILE; vx.ini in the working\n"
         "  folder; $XDG_CONFIG_HOME/flightplanner/vx.ini (by default\n"
         "  ~/.config/flightplanner/vx.ini); else built-in settings, in which drive\n"
         "  C: is the pilot's folder and D: the library installed with the programs\n"
         "  (PREFIX/share/flightplanner/data for PREFIX/bin). A working folder with\n"
         "  vx.ini is a planning folder and the pilot's folder: everything is there\n"
         "  as named. Elsewhere the pilot's folder is $XDG_DATA_HOME/flightplanner\n"
         "  (by default ~/.local/share/flightplanner), made on first use. It holds\n"
         "  the block worksheet.blk, the user waypoints vxurnd.dat, the LORAN route\n"
         "  sets vxazl.dat and options vxazctrl.dat, and the copy of the library's\n"
         "  vxvrnd.dat (renewed when the library's differs); relative drive folders\n"
         "  of the settings start there. In vx.ini, ~ and $HOME stand for the home\n"
         "  folder in drive folders and in file:, device: and pty: targets.\n";
}

}  // namespace app
