#pragma once
#include <string>

#include "common/worksheet_state.h"
#include "loran/loran_screen.h"
#include "loran/loran_state.h"
#include "loran/message_box.h"
#include "pc/machine.h"

namespace loran {

// The report printed before an export: every worksheet point with the
// receiver number it will get, then the nine routes as receiver numbers.
// It goes to the first printer and stops at the first byte the printer
// does not take.
class ExportReport {
 public:
  // The waypoint lines that fit under the header of a page.
  static constexpr int kFirstPointOfPage2 = 55;

  ExportReport(pc::Machine& machine, const common::WorksheetState& ws, const LoranState& state,
               LoranScreen& screen, MessageBox& message_box)
      : machine_(machine), ws_(ws), state_(state), screen_(screen), message_box_(message_box) {}

  // The whole report; false after "Printer Not Ready" has been shown.
  bool Print();

  // Each returns the printer status: 0 when every byte was taken.
  int PrintLine(const std::string& text);
  int ReportHeader(int page);

 private:
  int PrintPages();
  int FormFeed();
  void ShowPrinterNotReady();

  pc::Machine& machine_;
  const common::WorksheetState& ws_;
  const LoranState& state_;
  LoranScreen& screen_;
  MessageBox& message_box_;
  pc::DosDate today_{};
};

}  // namespace loran
