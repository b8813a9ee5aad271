#include "loran/export_report.h"

#include "common/machine_routines.h"
#include "loran/export_order.h"
#include "loran/report_lines.h"

namespace loran {

namespace {
constexpr int kPrinter = 1;
constexpr char kFormFeed = '\f';
constexpr int kMessageRow = 9;
constexpr int kMessageColumn = 32;
constexpr int kWhyRow = 10;
constexpr int kWhyColumn = 10;
constexpr size_t kWhyWidth = 61;
// Where the routes section would not fit under the last point (k is the
// point count plus one): it then starts a page of its own.
constexpr int kFirstCrowdedOnPage1 = 40;
constexpr int kLastCrowdedOnPage1 = 54;
constexpr int kFirstCrowdedOnPage2 = 90;
}  // namespace

bool ExportReport::Print() {
  message_box_.Draw();
  message_box_.Write(kMessageRow, kMessageColumn, "One Moment Please");
  today_ = machine_.dos().Today();
  if (PrintPages() == 0) return true;
  ShowPrinterNotReady();
  return false;
}

int ExportReport::PrintLine(const std::string& text) {
  int sent = 0;
  int status = 0;
  common::PrintString(machine_, kPrinter, text + "\r\n", sent, status);
  return status;
}

int ExportReport::FormFeed() {
  int sent = 0;
  int status = 0;
  common::PrintString(machine_, kPrinter, std::string(1, kFormFeed), sent, status);
  return status;
}

int ExportReport::ReportHeader(int page) {
  // The title lines' statuses are not looked at: a printer that fails there
  // fails again on the column line.
  PrintLine(ReportTitleLine(today_, page));
  PrintLine(ReportOwnerLine(ws_.OwnerName));
  PrintLine(" ");
  if (int status = PrintLine(std::string(kReportColumnsLine))) return status;
  return PrintLine(ReportRuleLine());
}

int ExportReport::PrintPages() {
  const int count = ExportedPointCount(ws_);
  if (int status = ReportHeader(1)) return status;
  for (int i = 1; i <= count; ++i) {
    std::string line = ReportWaypointLine(ws_.RouteText[static_cast<size_t>(i)],
                                          LoranNumber(state_.ExportOrder, count, i));
    if (i == kFirstPointOfPage2) {
      if (int status = FormFeed()) return status;
      if (int status = ReportHeader(2)) return status;
    }
    if (int status = PrintLine(line)) return status;
  }
  const int k = count + 1;
  if ((k >= kFirstCrowdedOnPage1 && k <= kLastCrowdedOnPage1) || k >= kFirstCrowdedOnPage2) {
    if (int status = FormFeed()) return status;
    if (int status = ReportHeader(k <= kLastCrowdedOnPage1 ? 2 : 3)) return status;
    if (int status = PrintLine(" ")) return status;
  }
  if (int status = PrintLine("LORAN Routes:")) return status;
  if (int status = PrintLine(" ")) return status;
  for (int r = 1; r <= kRoutes; ++r) {
    std::array<int, kPositions + 1> numbers{};
    for (int p = 1; p <= kPositions; ++p)
      numbers[static_cast<size_t>(p)] =
          LoranNumber(state_.ExportOrder, count,
                      state_.RouteTable[static_cast<size_t>(r)][static_cast<size_t>(p)]);
    if (int status = PrintLine(ReportRouteLine(r, numbers))) return status;
  }
  return FormFeed();
}

void ExportReport::ShowPrinterNotReady() {
  message_box_.Draw();
  message_box_.Write(kMessageRow, kMessageColumn, "Printer Not Ready");
  // Why, in the print command's own words, under it.
  std::string why = machine_.printer().TakeComplaint();
  if (!why.empty()) message_box_.Write(kWhyRow, kWhyColumn, why.substr(0, kWhyWidth));
  screen_.Beep();
  screen_.Pause(LoranScreen::kThreeSeconds);
}

}  // namespace loran
