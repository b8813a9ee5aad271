// The export to the receiver simulator on a pseudo-terminal, both sides at
// 4800 baud, on the real clock.
//
// ExportToTheSimulator: 99 points and 9 routes. The wall time beside the
// limit, the time the bytes of the commands the simulator received take on
// the wire one after another (each command: the attention character, a
// three-byte answer, every byte and its echo); ratio is wall / limit. And
// the processor time the export took beside its wall time (core_share; the
// mark is 0.02, a fiftieth of a core): the waits for the echoes sleep.
//
// WholeProgram: the same export as the pilot runs it, vxazl started on a
// block of 99 points with a recalled set of 9 routes, X, N and Alt-Q typed,
// to the program's end; the wall time of the whole process beside the
// limit, and the program's processor time beside it (core_share).
//
// AttentionNeverAnswered: a receiver that never answers the attention
// character. The time from X to "Attn Char" on the screen (10,000 tries of
// 100 us, then the exchange's beep and the message's, four ticks each), and
// to the end of the export after the three-second message.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "common/worksheet_block.h"
#include "common/worksheet_state.h"
#include "loran/draw_box.h"
#include "loran/loran_export.h"
#include "loran/message_box.h"
#include "loran/route_set_record.h"
#include "pc/host/headless_display.h"
#include "pc/host/host_services.h"
#include "pc/host/serial_lines.h"
#include "pc/machine.h"
#include "serial/serial_driver.h"
#include "support/simulator_process.h"
#include "support/test_machine.h"

namespace {

constexpr int kPoints = 99;
constexpr int kBaud = 4800;
constexpr double kBitsPerCharacter = 10;
// Characters of one exchange besides the command and its echo: "$" and the
// three bytes that answer it.
constexpr int kAttentionCharacters = 1 + 3;

void FillWorksheet(common::WorksheetState& ws, loran::LoranState& state) {
  ws.RouteCount = kPoints;
  for (int i = 1; i <= kPoints; ++i) {
    char lat[16], lon[16];
    std::snprintf(lat, sizeof lat, "%02d %05.2f", 30 + i % 20, i * 0.5);
    std::snprintf(lon, sizeof lon, "%03d %05.2f", 90 + i % 30, i * 0.25);
    ws.RouteNavaid[static_cast<size_t>(i)] = static_cast<float>(1500 + i);
    ws.RouteText[static_cast<size_t>(i)][1] = "P" + std::to_string(i);
    ws.RouteText[static_cast<size_t>(i)][2] = lat;
    ws.RouteText[static_cast<size_t>(i)][3] = lon;
  }
  for (int r = 1; r <= loran::kRoutes; ++r)
    for (int p = 1; p <= loran::kPositions; ++p)
      state.RouteTable[static_cast<size_t>(r)][static_cast<size_t>(p)] =
          static_cast<int16_t>(r * 10 + p - 1);
}

// The simulator is found beside this program.
void PointAtOurBinFolder() {
  char self[PATH_MAX] = {};
  ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0 && !std::getenv("VX_BIN"))
    ::setenv("VX_BIN", std::filesystem::path(self).parent_path().c_str(), 1);
}

// The characters on the wire for the commands of a log, one a line.
int64_t WireCharacters(const std::string& log, size_t& commands) {
  std::istringstream lines(log);
  int64_t characters = 0;
  commands = 0;
  for (std::string command; std::getline(lines, command); ++commands)
    characters += kAttentionCharacters + 2 * static_cast<int64_t>(command.size() + 1);  // with CR
  return characters;
}

double CpuSeconds(const rusage& usage) {
  constexpr double kMicros = 1e-6;
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * kMicros;
}

double OwnCpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return CpuSeconds(usage);
}

void ReportCpu(benchmark::State& bench, double cpu_seconds, double wall_seconds) {
  bench.counters["cpu_s"] = cpu_seconds;
  bench.counters["core_share"] = wall_seconds > 0 ? cpu_seconds / wall_seconds : 0;
}

// The wall time beside the wire limit of the commands the simulator logged.
void ReportAgainstTheWire(benchmark::State& bench, double wall_seconds, const std::string& log) {
  size_t commands = 0;
  double limit_seconds =
      static_cast<double>(WireCharacters(log, commands)) * kBitsPerCharacter / kBaud;
  bench.counters["limit_s"] = limit_seconds;
  bench.counters["wall_s"] = wall_seconds;
  bench.counters["ratio"] = wall_seconds / limit_seconds;
  bench.counters["commands"] = static_cast<double>(commands);
  if (commands != kPoints + loran::kRoutes + 1)
    bench.SkipWithError("the simulator did not get every command");
}

// A screen that notes when a text first shows on the message row.
class WatchingDisplay : public pc::Display {
 public:
  explicit WatchingDisplay(std::string text) : text_(std::move(text)) {}
  void Present(const pc::ScreenView& video) override {
    if (seen_) return;
    std::string row;
    for (int column = 0; column < pc::TextVideo::kColumns; ++column)
      row.push_back(static_cast<char>(video.Char(kMessageRow - 1, column)));
    if (row.find(text_) != std::string::npos) seen_ = std::chrono::steady_clock::now();
  }
  const std::optional<std::chrono::steady_clock::time_point>& seen() const { return seen_; }

 private:
  static constexpr int kMessageRow = 9;
  std::string text_;
  std::optional<std::chrono::steady_clock::time_point> seen_;
};

// One export on COM1 to the simulator; the seconds it took, and in
// cpu_seconds the processor time this process spent on it.
double ExportOnce(benchmark::State& bench, const std::vector<std::string>& rxsim_args,
                  std::unique_ptr<pc::Display> display, double* cpu_seconds = nullptr) {
  testing_support::SimulatorProcess rxsim(rxsim_args);
  if (rxsim.path().empty()) {
    bench.SkipWithError("rxsim did not start");
    return 0;
  }
  pc::Machine machine(pc::Clock::Kind::kReal, std::move(display),
                      std::make_unique<testing_support::FakePrinter>(),
                      pc::host::RealHostServices());
  std::string error, note;
  std::unique_ptr<pc::SerialLine> line =
      pc::host::MakeSerialLine("device:" + rxsim.path(), error, note);
  if (!line) {
    bench.SkipWithError(error.c_str());
    return 0;
  }
  machine.serial().Connect(1, std::move(line));
  auto ws = std::make_unique<common::WorksheetState>();
  loran::LoranState state;
  FillWorksheet(*ws, state);
  loran::LoranScreen screen(machine, *ws);
  loran::ScreenWindow window(machine);
  loran::MessageBox box(window, screen);
  serial::SerialDriver driver(machine);
  machine.keyboard().SetScript(pc::KeyScript("N"));

  auto start = std::chrono::steady_clock::now();
  const double cpu_start = OwnCpuSeconds();
  loran::LoranExport(machine, *ws, state, screen, box, driver).Run();
  if (cpu_seconds) *cpu_seconds = OwnCpuSeconds() - cpu_start;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ExportToTheSimulator(benchmark::State& bench) {
  PointAtOurBinFolder();
  testing_support::TempDir dir;
  double wall_seconds = 0;
  double cpu_seconds = 0;
  for (auto _ : bench) {
    wall_seconds =
        ExportOnce(bench, {"--baud", std::to_string(kBaud), "--log", dir.Str() + "/commands"},
                   std::make_unique<pc::host::HeadlessDisplay>(), &cpu_seconds);
    bench.SetIterationTime(wall_seconds);
  }
  ReportAgainstTheWire(bench, wall_seconds, dir.Read("commands"));
  ReportCpu(bench, cpu_seconds, wall_seconds);
}

// Runs a program of the build in a folder with its output thrown away; the
// wall seconds to its end, or -1 when it failed; its processor time in
// cpu_seconds.
double RunProgramTimed(const std::string& folder, const std::vector<std::string>& args,
                       double& cpu_seconds) {
  std::string program = std::string(std::getenv("VX_BIN")) + "/" + args[0];
  auto start = std::chrono::steady_clock::now();
  pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    std::freopen("/dev/null", "w", stdout);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  cpu_seconds = CpuSeconds(usage);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

void WholeProgram(benchmark::State& bench) {
  PointAtOurBinFolder();
  testing_support::TempDir dir;
  // The worksheet has rebuilt its rows for the set recalled at position 1
  // and chains to vxazl to restore its routes.
  auto ws = std::make_unique<common::WorksheetState>();
  loran::LoranState state;
  FillWorksheet(*ws, state);
  ws->WorksheetMark = "VX";
  ws->WsParam[common::param::kRequest] = common::request::kRecallLoranSet;
  ws->WsParam[common::param::kLoranSetPosition] = 1;
  dir.Write("vx.ini", "");  // a planning folder: the block below is the one in use
  dir.Write("worksheet.blk", common::EncodeWorksheetBlock(*ws));
  dir.Write("vxazl.dat", loran::BuildRouteSetRecord({}, state.RouteTable, "Bench"));
  double wall_seconds = 0;
  double cpu_seconds = 0;
  for (auto _ : bench) {
    testing_support::SimulatorProcess rxsim(
        {"--baud", std::to_string(kBaud), "--log", dir.Str() + "/commands"});
    if (rxsim.path().empty()) {
      bench.SkipWithError("rxsim did not start");
      return;
    }
    wall_seconds = RunProgramTimed(dir.Str(),
                                   {"vxazl", "--display", "headless", "--no-chain", "--keys",
                                    "XN{AltQ}", "--set", "serial.com1=device:" + rxsim.path()},
                                   cpu_seconds);
    if (wall_seconds < 0) {
      bench.SkipWithError("vxazl failed");
      return;
    }
    bench.SetIterationTime(wall_seconds);
  }
  ReportAgainstTheWire(bench, wall_seconds, dir.Read("commands"));
  ReportCpu(bench, cpu_seconds, wall_seconds);
}

void AttentionNeverAnswered(benchmark::State& bench) {
  PointAtOurBinFolder();
  double to_message = 0, whole = 0;
  for (auto _ : bench) {
    auto display = std::make_unique<WatchingDisplay>("Attn Char");
    WatchingDisplay& watch = *display;
    auto start = std::chrono::steady_clock::now();
    whole =
        ExportOnce(bench, {"--baud", std::to_string(kBaud), "--answer", "0"}, std::move(display));
    if (!watch.seen()) {
      bench.SkipWithError("no Attn Char on the screen");
      return;
    }
    to_message = std::chrono::duration<double>(*watch.seen() - start).count();
    bench.SetIterationTime(to_message);
  }
  bench.counters["to_message_s"] = to_message;
  bench.counters["whole_s"] = whole;
}

BENCHMARK(ExportToTheSimulator)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(WholeProgram)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(AttentionNeverAnswered)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
