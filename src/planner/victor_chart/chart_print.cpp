#include "common/machine_routines.h"
#include "planner/planner_run.h"
#include "planner/print/dump_screen.h"
#include "planner/print/reset_printer.h"
#include "planner/victor_chart/victor_chart.h"

namespace planner {

namespace {

// Printer types of WsParam(40); 10, no printer, never gets here.
constexpr float kDotMatrix = 20;
constexpr float kLaser = 30;
constexpr char kLaserOption[] = "100";
constexpr int kLpt1 = 1;
constexpr int kFailed = -1;
// The chart prints as it is on the screen, without grey patterns.
constexpr int kNoDithering = 0;
constexpr char kFormFeed[] = "\f";

}  // namespace

// The chart to the printer, then a form feed, and on a dot-matrix printer
// its reset. A printer that fails, in the picture or at the form feed,
// beeps; the chart stays as it is either way.
void VictorChart::PrintChartScreen() {
  float type = ws_.WsParam[common::param::kPrinterType];
  int printer = kLpt1;
  DumpScreen(machine_, type == kLaser ? kLaserOption : "", printer, kNoDithering);
  if (printer == kFailed) {
    run_.screen().Beep();
    return;
  }
  int sent = 0;
  int status = 0;
  common::PrintString(machine_, printer, kFormFeed, sent, status);
  if (status != 0) {
    run_.screen().Beep();
    return;
  }
  if (type == kDotMatrix) ResetPrinter(machine_, printer, status);
}

}  // namespace planner
