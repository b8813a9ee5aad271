#include "planner/print/print_graphic_screen.h"

#include "common/machine_routines.h"
#include "planner/print/dump_screen.h"
#include "planner/print/reset_printer.h"

namespace planner {

namespace {
// Printer types of WsParam(40).
constexpr float kNoPrinter = 10;
constexpr float kDotMatrix = 20;
constexpr float kLaser = 30;
constexpr char kLaserOption[] = "100";
constexpr int kLpt1 = 1;
constexpr char kFormFeed[] = "\f";
}  // namespace

void PrintGraphicScreen(pc::Machine& machine, const common::WorksheetState& ws, Screen& screen,
                        Dithering dithering) {
  float type = ws.WsParam[common::param::kPrinterType];
  if (type == kNoPrinter) {
    screen.Beep();
    return;
  }
  int printer = kLpt1;
  DumpScreen(machine, type == kLaser ? kLaserOption : "", printer, static_cast<int>(dithering));
  if (printer == -1) {
    screen.Beep();
    return;
  }
  int sent = 0;
  int status = 0;
  common::PrintString(machine, printer, kFormFeed, sent, status);
  // A page that did not come out is a failed print too.
  if (status != 0) {
    screen.Beep();
    return;
  }
  if (type == kDotMatrix) ResetPrinter(machine, printer, status);
}

}  // namespace planner
