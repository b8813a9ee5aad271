#include "common/basic_format.h"
#include "common/chain.h"
#include "loran/loran_run.h"
#include "loran/route_set_record.h"

namespace loran {

LoranRun::LoranRun(pc::Machine& machine, common::WorksheetState& ws)
    : machine_(machine),
      ws_(ws),
      screen_(machine, ws),
      window_(machine),
      message_box_(window_, screen_),
      probe_(machine),
      route_set_file_(machine.dos()),
      control_file_(machine.dos()),
      driver_(machine) {}

void LoranRun::Run() {
  state_ = LoranState{};
  if (ws_.RouteCount == common::WorksheetState::kRouteRows) ws_.RouteCount = kLastUsablePoint;
  LoadOptions();
  LoadRouteSetNames();
  if (ws_.WsParam[common::param::kRequest] == common::request::kRecallLoranSet) {
    ws_.WsParam[common::param::kRequest] = 0;
    RestoreRecalledSet();
  }
  state_.CursorRow = 1;
  state_.CursorColumn = 1;
  DrawWholeScreen();
  KeyLoop();
}

void LoranRun::LoadOptions() {
  std::string file(ControlFile::kFileName);
  bool have_numbers = false;
  if (probe_.FileExists(file) == FileProbe::kFound) {
    switch (control_file_.Read(state_.PortNumber, state_.EchoWait)) {
      case ControlFile::ReadResult::kRead:
        have_numbers = true;
        break;
      case ControlFile::ReadResult::kNoNumbers:
        break;  // as good as missing: made again with the defaults
      case ControlFile::ReadResult::kUnreadable:
        // Left alone, so nothing in it is lost; this run uses the defaults.
        state_.PortNumber = kDefaultPort;
        state_.EchoWait = kDefaultEchoWait;
        message_box_.ShowProblem("Cannot read " + file + ".",
                                 "Port 1 and echo wait 8000 are used for now.");
        return;
    }
  }
  if (!have_numbers) {
    state_.PortNumber = kDefaultPort;
    state_.EchoWait = kDefaultEchoWait;
    WriteControlFile();
  }
  if (state_.EchoWait < kLowestEchoWait) {
    state_.EchoWait = kDefaultEchoWait;
    WriteControlFile();
  }
  if (state_.EchoWait > kHighestEchoWait) {
    message_box_.ShowProblem(
        "Echo wait " + std::to_string(state_.EchoWait) + " in " + file + " cannot be right.",
        "Echo wait 8000 is used and kept.");
    state_.EchoWait = kDefaultEchoWait;
    WriteControlFile();
  }
}

bool LoranRun::WriteControlFile() {
  if (control_file_.Write(state_.PortNumber, state_.EchoWait)) return true;
  message_box_.ShowProblem("Cannot write " + std::string(ControlFile::kFileName) + ".",
                           "The options are kept only until you leave.");
  return false;
}

void LoranRun::LoadRouteSetNames() {
  for (std::string& name : state_.RouteSetNames) name.clear();
  if (probe_.FileExists(std::string(RouteSetFile::kFileName)) != FileProbe::kFound) return;
  if (!route_set_file_.ReadNames(state_.RouteSetNames))
    message_box_.ShowProblem("Cannot read " + std::string(RouteSetFile::kFileName) + ".",
                             "The saved route sets are not listed.");
}

void LoranRun::RestoreRecalledSet() {
  int position =
      static_cast<int>(common::RoundHalfEven(ws_.WsParam[common::param::kLoranSetPosition]));
  std::string bytes;
  if (!route_set_file_.ReadRecord(position, bytes)) {
    message_box_.ShowProblem("Cannot read " + std::string(RouteSetFile::kFileName) + ".",
                             "The routes of the recalled set are not restored.");
    return;
  }
  state_.RouteTable = RecordRouteTable(bytes);
}

}  // namespace loran
