// Where a pilot waits, each figure beside its mark: the start of a chain in a
// terminal that does not answer, the charts drawn in the terminal (key to
// last byte, read from a pseudo-terminal as fast as it comes), the bytes of a
// kitty picture, scripted keys on the real clock, an idle program's
// wake-ups. The programs come from VX_BIN (default: this build's).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "bundled_library.h"
#include "support/pty_program.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

using namespace std::chrono_literals;
using testing_support::PtyProgram;
using testing_support::RunProgram;
using testing_support::TempDir;
using Ms = std::chrono::duration<double, std::milli>;

constexpr auto kQuiet = 300ms;
constexpr auto kLong = 20s;
constexpr int kRounds = 3;
const std::vector<std::string> kTerminal = {"TERM=xterm-256color", "LANG=C.UTF-8"};

void Figure(const std::string& what, double value, const std::string& mark) {
  std::printf("%-58s %10.1f   %s\n", what.c_str(), value, mark.c_str());
  std::fflush(stdout);
}

double Median(std::vector<double> values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

bool Shows(const std::string& text, const std::string& output) {
  return output.find(text) != std::string::npos;
}

// A folder with the bundled library and KSEA to KSFO on the worksheet, the
// charts in EGA's 640 x 350.
void PlanKseaKsfo(const TempDir& dir) {
  app_testing::UseBundledLibrary(dir);
  RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir.Str());
  RunProgram("vxrt", {"set", "adapter=2"}, dir.Str());
}

// A key typed, then the time until the last byte the program writes for it.
struct KeyFigures {
  double ms = 0;
  size_t bytes = 0;
};

KeyFigures Type(PtyProgram& program, const std::string& key) {
  program.ReadUntilQuiet(kQuiet, kLong);
  size_t before = program.Output().size();
  auto start = PtyProgram::Clock::now();
  program.Write(key);
  program.ReadUntilQuiet(kQuiet, kLong);
  if (program.Output().size() == before) return {-1, 0};
  return {Ms(program.LastByte() - start).count(), program.Output().size() - before};
}

void ChainFigures() {
  TempDir dir;
  PlanKseaKsfo(dir);
  std::vector<double> first;
  std::vector<double> chained;
  size_t asked = 0;
  for (int round = 0; round < kRounds; ++round) {
    auto start = PtyProgram::Clock::now();
    PtyProgram vxrt("vxrt", {}, dir.Str(), kTerminal);
    vxrt.ReadUntil(std::bind_front(Shows, "I Interactive"), kLong);
    first.push_back(Ms(vxrt.LastByte() - start).count());
    vxrt.ReadUntilQuiet(kQuiet, kLong);
    size_t before = vxrt.Output().size();
    auto key = PtyProgram::Clock::now();
    vxrt.Write("I");
    vxrt.ReadUntil(
        [before](const std::string& out) {
          return out.find("Selection Criteria", before) != std::string::npos;
        },
        kLong);
    chained.push_back(Ms(vxrt.LastByte() - key).count());
    vxrt.ReadUntilQuiet(kQuiet, kLong);
    vxrt.Write("W");
    vxrt.ReadUntilQuiet(kQuiet, kLong);
    vxrt.Write("\x1bY");
    vxrt.Wait(kLong);
    asked = 0;
    for (size_t at = vxrt.Output().find("\x1b_Gi=31,"); at != std::string::npos;
         at = vxrt.Output().find("\x1b_Gi=31,", at + 1))
      ++asked;
  }
  Figure("terminal not answering: first screen (ms)", Median(first), "<= 66 (one 50 ms wait)");
  Figure("terminal not answering: I to the planner's screen (ms)", Median(chained), "no wait");
  Figure("terminal asked, chain vxrt-vxaws-vxrt (times)", static_cast<double>(asked), "1");
}

// The route display (G, then R) from the planner's list, the Victor chart
// (V, C on the worksheet, then a choice) and its zoom (Z).
void PictureFigures(const std::string& mode) {
  TempDir dir;
  PlanKseaKsfo(dir);
  dir.Write("vx.ini", dir.Read("vx.ini") + "[display]\npictures = " + mode + "\n");
  std::vector<double> route, redraw, victor, choice, zoom;
  std::vector<double> route_bytes, redraw_bytes;
  for (int round = 0; round < kRounds; ++round) {
    PtyProgram vxrt("vxrt", {}, dir.Str(), kTerminal);
    vxrt.ReadUntil(std::bind_front(Shows, "I Interactive"), kLong);
    Type(vxrt, "I");
    KeyFigures g = Type(vxrt, "G");
    KeyFigures r = Type(vxrt, "R");
    route.push_back(g.ms);
    redraw.push_back(r.ms);
    route_bytes.push_back(static_cast<double>(g.bytes));
    redraw_bytes.push_back(static_cast<double>(r.bytes));
    Type(vxrt, "\x1b");
    Type(vxrt, "W");
    Type(vxrt, "V");
    victor.push_back(Type(vxrt, "C").ms);
    choice.push_back(Type(vxrt, "\r").ms);
    zoom.push_back(Type(vxrt, "Z").ms);
  }
  Figure(mode + ": route display, G to last byte (ms)", Median(route), "<= 16");
  Figure(mode + ": route display, R to last byte (ms)", Median(redraw), "<= 16");
  Figure(mode + ": Victor chart, C to last byte (ms)", Median(victor), "<= 16");
  Figure(mode + ": Victor chart, a choice to last byte (ms)", Median(choice), "<= 16");
  Figure(mode + ": zoom, Z to last byte (ms)", Median(zoom), "<= 16");
  Figure(mode + ": route display, G (KB written)", Median(route_bytes) / 1024, "");
  Figure(mode + ": route display, R (KB written)", Median(redraw_bytes) / 1024,
         mode == "kitty" ? "<= 78 (a tenth of 780)" : "less than G");
}

// 196 keys on the worksheet, headless, on the real clock.
void ScriptFigures() {
  TempDir dir;
  PlanKseaKsfo(dir);
  std::string keys;
  for (int i = 0; i < 97; ++i) keys += "{Down}{Up}";
  keys += "{Esc}Y";
  std::vector<double> real;
  for (int round = 0; round < kRounds; ++round) {
    auto start = PtyProgram::Clock::now();
    RunProgram("vxrt", {"--display", "headless", "--keys", keys}, dir.Str());
    real.push_back(Ms(PtyProgram::Clock::now() - start).count());
  }
  Figure("196 scripted keys, real clock (ms a key)", Median(real) / 196, "a fraction of 12");
}

struct ProcessCounts {
  long switches = 0;
  long cpu_ticks = 0;
};

ProcessCounts Counts(pid_t pid) {
  ProcessCounts counts;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.find("ctxt_switches:") != std::string::npos)
      counts.switches += std::strtol(line.substr(line.find(':') + 1).c_str(), nullptr, 10);
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 15 && fields >> field; ++i)
    if (i == 14 || i == 15) counts.cpu_ticks += std::strtol(field.c_str(), nullptr, 10);
  return counts;
}

// The worksheet waiting for a key in the terminal, for three seconds.
void IdleFigures() {
  TempDir dir;
  PlanKseaKsfo(dir);
  PtyProgram vxrt("vxrt", {}, dir.Str(), kTerminal);
  vxrt.ReadUntil(std::bind_front(Shows, "I Interactive"), kLong);
  vxrt.ReadUntilQuiet(kQuiet, kLong);
  constexpr auto kSpan = 3s;
  ProcessCounts before = Counts(vxrt.Pid());
  vxrt.ReadUntilQuiet(kSpan, kSpan);
  ProcessCounts after = Counts(vxrt.Pid());
  double seconds = std::chrono::duration<double>(kSpan).count();
  Figure("idle: wake-ups a second", static_cast<double>(after.switches - before.switches) / seconds,
         "<= 20");
  Figure("idle: CPU (% of a core)",
         100.0 * static_cast<double>(after.cpu_ticks - before.cpu_ticks) /
             static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds,
         "about 0");
}

}  // namespace

// Arguments name the parts to run (chain, symbols, sixel, kitty, script,
// idle); none, all of them.
int main(int argc, char** argv) {
  setenv("VX_BIN", VX_BIN_DIR, 0);
  std::vector<std::string> parts(argv + 1, argv + argc);
  auto wanted = [&parts](const std::string& part) {
    return parts.empty() || std::find(parts.begin(), parts.end(), part) != parts.end();
  };
  std::printf("%-58s %10s   %s\n", "figure", "value", "mark");
  if (wanted("chain")) ChainFigures();
  for (const char* mode : {"symbols", "sixel", "kitty"})
    if (wanted(mode)) PictureFigures(mode);
  if (wanted("script")) ScriptFigures();
  if (wanted("idle")) IdleFigures();
}
