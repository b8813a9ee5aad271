#include "common/basic_format.h"
#include "loran/export_order.h"
#include "loran/export_report.h"
#include "loran/loran_export.h"
#include "loran/loran_run.h"
#include "loran/receiver_commands.h"

namespace loran {

namespace {
constexpr int kMessageRow = 9;
constexpr int kMomentColumn = 32;
constexpr int kQuestionColumn = 10;
// The worksheet's position texts of a point.
constexpr size_t kLatitudeText = 2;
constexpr size_t kLongitudeText = 3;
std::string Counted(int n, const std::string& what) {
  return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

}  // namespace

LoranExport::LoranExport(pc::Machine& machine, const common::WorksheetState& ws, LoranState& state,
                         LoranScreen& screen, MessageBox& message_box, serial::SerialDriver& driver)
    : machine_(machine),
      ws_(ws),
      state_(state),
      screen_(screen),
      message_box_(message_box),
      link_(machine, driver, screen, state.DiagnosticMode) {}

std::string LoranExport::Run() {
  message_box_.Draw();
  message_box_.Write(kMessageRow, kMomentColumn, "One Moment Please");
  state_.WaypointRangeCount = BuildExportOrder(ws_, state_.ExportOrder);
  for (;;) {
    Answer answer = AskForReport();
    if (answer == Answer::kCancel) return "";
    if (answer == Answer::kNoReport) break;
    // A report that could not be printed brings the question back.
    if (ExportReport(machine_, ws_, state_, screen_, message_box_).Print()) break;
  }
  return SendAll();
}

LoranExport::Answer LoranExport::AskForReport() {
  message_box_.Draw();
  message_box_.Write(kMessageRow, kQuestionColumn,
                     "This option will export your waypoint and route data to the");
  message_box_.Write(kMessageRow + 1, kQuestionColumn,
                     "Long Ranger.  Do you wish to have a report printed (y/n)?");
  for (;;) {
    pc::KeyPress key = screen_.ReadKey();
    if (key.ascii == 'Y') return Answer::kReport;
    if (key.ascii == 'N') return Answer::kNoReport;
    if (key.ascii == pc::key::kEscape) return Answer::kCancel;
  }
}

std::string LoranExport::SendAll() {
  const int port = state_.PortNumber;
  const int points = ExportedPointCount(ws_);
  machine_.keyboard().MarkTypedAhead();
  message_box_.Draw();
  for (int i = 1; i <= points; ++i) {
    const auto& texts =
        ws_.RouteText[static_cast<size_t>(state_.ExportOrder[static_cast<size_t>(i)].point)];
    std::string error = ProgramWaypoint(port, i, texts[kLatitudeText], texts[kLongitudeText]);
    if (!error.empty()) {
      ShowError(error, " (" + common::PrintedNumber(i) + ")");
      return "";
    }
    if (StopWanted()) return "Export stopped after waypoint " + std::to_string(i);
  }
  message_box_.Draw();
  int routes = 0;
  int stopped_after = 0;
  if (std::string error = ProgramRoutes(port, routes, stopped_after); !error.empty()) {
    ShowError(error, " (R)");
    return "";
  }
  if (stopped_after > 0) return "Export stopped after route " + std::to_string(stopped_after);
  if (std::string error = link_.SendCommand(port, EndCommand(state_.WaypointRangeCount));
      !error.empty()) {
    ShowError(error, " (E)");
    return "";
  }
  // The export is whole once the closing command is in: an Esc now is too late.
  StopWanted();
  std::string sent = Counted(points, "waypoint") + " and " + Counted(routes, "route") + " sent";
  // A wrong echo only sounds the tones; the count tells the pilot afterwards,
  // and an export with wrong echoes is not called complete.
  if (int wrong = link_.WrongEchoes(); wrong > 0)
    return sent + "; " + std::to_string(wrong) + (wrong == 1 ? " echo" : " echoes") +
           " differed: check the receiver";
  return "Export complete: " + sent;
}

bool LoranExport::StopWanted() {
  return machine_.keyboard().TakeIfWaiting(pc::key::Char(pc::key::kEscape));
}

void LoranRun::ExportCommand() {
  std::string outcome = LoranExport(machine_, ws_, state_, screen_, message_box_, driver_).Run();
  DrawWholeScreen();
  ShowNote(outcome);
}

}  // namespace loran
