#include "planner/print/reset_printer.h"

#include "planner/print/printer_bytes.h"

namespace planner {

namespace {
constexpr int kLpt1 = 0;
constexpr char kReset[] = {27, 64};
}  // namespace

void ResetPrinter(pc::Machine& machine, int /*printer*/, int& status) {
  PrinterBytes out(machine, kLpt1);
  out.Send(std::string_view(kReset, sizeof kReset));
  status = out.Status();
}

}  // namespace planner
