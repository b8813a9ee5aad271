// The export of 99 points and 9 routes to the receiver simulator on a
// pseudo-terminal, both sides at 4800 baud, on the real clock: the wall
// time beside the time the same bytes take on the wire (each command: the
// attention character, a three-byte answer, every byte and its echo).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "common/worksheet_state.h"
#include "loran/draw_box.h"
#include "loran/loran_export.h"
#include "loran/message_box.h"
#include "pc/host/headless_display.h"
#include "pc/host/serial_lines.h"
#include "pc/machine.h"
#include "serial/serial_driver.h"
#include "support/simulator_process.h"
#include "support/test_machine.h"

namespace {

constexpr int kPoints = 99;
constexpr int kBaud = 4800;
constexpr double kBitsPerCharacter = 10;
// Character times of one exchange: "$", three bytes back, then the command
// and its echo.
constexpr int kWaypointCharacters = 1 + 3 + 2 * 31;
constexpr int kRouteCharacters = 1 + 3 + 2 * 35;
constexpr int kEndCharacters = 1 + 3 + 2 * 9;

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

void ExportToTheSimulator(benchmark::State& bench) {
  PointAtOurBinFolder();
  testing_support::TempDir dir;
  const double wire_seconds =
      (kPoints * kWaypointCharacters + loran::kRoutes * kRouteCharacters + kEndCharacters) *
      kBitsPerCharacter / kBaud;
  double wall_seconds = 0;
  size_t commands = 0;
  for (auto _ : bench) {
    testing_support::SimulatorProcess rxsim(
        {"--baud", std::to_string(kBaud), "--log", dir.Str() + "/commands"});
    if (rxsim.path().empty()) {
      bench.SkipWithError("rxsim did not start");
      return;
    }
    auto printer = std::make_unique<testing_support::FakePrinter>();
    pc::Machine machine(pc::Clock::Kind::kReal, std::make_unique<pc::host::HeadlessDisplay>(),
                        std::move(printer));
    std::string error, note;
    std::unique_ptr<pc::SerialLine> line =
        pc::host::MakeSerialLine("device:" + rxsim.path(), error, note);
    if (!line) {
      bench.SkipWithError(error.c_str());
      return;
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
    loran::LoranExport(machine, *ws, state, screen, box, driver).Run();
    wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    bench.SetIterationTime(wall_seconds);
    commands = 0;
    for (char c : dir.Read("commands")) commands += c == '\n';
  }
  bench.counters["wire_s"] = wire_seconds;
  bench.counters["wall_s"] = wall_seconds;
  bench.counters["ratio"] = wall_seconds / wire_seconds;
  bench.counters["commands"] = static_cast<double>(commands);
  if (commands != kPoints + loran::kRoutes + 1)
    bench.SkipWithError("the simulator did not get every command");
}

BENCHMARK(ExportToTheSimulator)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
