#include "planner/print/print_graphic_screen.h"

#include "common/machine_routines.h"
#include "common/printer_type.h"
#include "planner/print/dump_screen.h"
#include "planner/print/reset_printer.h"

namespace planner {

namespace {
constexpr char kLaserOption[] = "100";
constexpr int kLpt1 = 1;
constexpr char kFormFeed[] = "\f";
// The target's own words (a full disk, a command's complaint) where it has
// them.
void RefuseNotReady(pc::Machine& machine, Screen& screen) {
  std::string why = machine.printer().TakeComplaint();
  screen.RefusePrint("The printer is not ready" + (why.empty() ? "" : ": " + why));
}

}  // namespace

void PrintGraphicScreen(pc::Machine& machine, const common::WorksheetState& ws, Screen& screen,
                        Dithering dithering) {
  using common::PrinterType;
  if (common::PrinterIs(ws, PrinterType::kNone)) {
    screen.Beep();
    return;
  }
  int printer = kLpt1;
  DumpScreen(machine, common::PrinterIs(ws, PrinterType::kLaser) ? kLaserOption : "", printer,
             static_cast<int>(dithering));
  if (printer == -1) {
    RefuseNotReady(machine, screen);
    return;
  }
  int sent = 0;
  int status = 0;
  common::PrintString(machine, printer, kFormFeed, sent, status);
  // A page that did not come out is a failed print too.
  if (status != 0) {
    RefuseNotReady(machine, screen);
    return;
  }
  if (common::PrinterIs(ws, PrinterType::kDotMatrix)) ResetPrinter(machine, printer, status);
}

}  // namespace planner
