#include "planner_fixture.h"

#include "common/chain.h"
#include "common/worksheet_defaults.h"

namespace planner_testing {

void AddEntries(common::WorksheetState& ws, const std::vector<Entry>& entries) {
  using namespace common::library;
  for (const Entry& e : entries) {
    size_t i;
    if (e.number < kFirstWaypoint) {
      i = static_cast<size_t>(e.number);
      ws.VorIdent[i] = e.ident;
      ws.VorPos[i] = {e.lat, e.lon};
      ws.LibraryCount[1] = std::max(ws.LibraryCount[1], static_cast<float>(i));
    } else if (e.number < kFirstUserWaypoint) {
      i = static_cast<size_t>(e.number - kVorCount);
      ws.WptName[i] = e.ident;
      ws.WptPos[i] = {e.lat, e.lon};
      ws.LibraryCount[2] = std::max(ws.LibraryCount[2], static_cast<float>(i));
    } else {
      i = static_cast<size_t>(e.number - kVorCount - kWaypointCount);
      ws.UserWptName[i] = e.ident;
      ws.UserWptPos[i] = {e.lat, e.lon};
      ws.LibraryCount[3] = std::max(ws.LibraryCount[3], static_cast<float>(i));
    }
  }
}

void SetRoute(common::WorksheetState& ws, const Entry& departure, const Entry& destination) {
  using namespace common::param;
  ws.RouteCount = 2;
  ws.RouteNavaid[1] = static_cast<float>(departure.number);
  ws.RouteNavaid[2] = static_cast<float>(destination.number);
  ws.RouteText[1][1] = departure.ident;
  ws.RouteText[2][1] = destination.ident;
  ws.WsParam[kDepartureRow] = 1;
  ws.WsParam[kDestinationRow] = 2;
  ws.WsParam[kDepartureLat] = departure.lat;
  ws.WsParam[kDepartureLon] = departure.lon;
  ws.WsParam[kDestinationLat] = destination.lat;
  ws.WsParam[kDestinationLon] = destination.lon;
}

void FillKansasCityToChicago(common::WorksheetState& ws) {
  common::ApplyDefaultSettings(ws);
  ws.WsParam[common::param::kDisplayAdapter] = 0;  // text only unless a case says otherwise
  ws.WorksheetMark = "VX";
  ws.WsParam[common::param::kSelectionMode] = 1;
  AddEntries(ws, {
                     {1, "MCI", 39.285278f, 94.737056f},
                     {2, "IRK", 40.135028f, 92.591722f},
                     {3, "MCM", 39.654056f, 92.482167f},
                     {4, "BRL", 40.723444f, 90.925889f},
                     {5, "GBG", 40.937333f, 90.434472f},
                     {6, "BDF", 41.159722f, 89.587861f},
                     {7, "PIA", 40.680083f, 89.793028f},
                     {8, "JOT", 41.546417f, 88.318417f},
                     {9, "DPA", 41.890361f, 88.350167f},
                     {10, "OTM", 41.029111f, 92.325889f},
                     {11, "ANX", 39.095417f, 94.128833f},
                     {12, "LMN", 40.596750f, 93.967583f},
                     {13, "BQS", 39.630556f, 93.875278f},
                     {14, "ORD", 41.987667f, 87.904889f},
                     {1501, "KANSAS CITY ", 39.293334f, 94.729315f},
                     {1502, "CHICAGO OHAR", 41.968995f, 87.931532f},
                     {1503, "KIRKSVILLE  ", 40.100733f, 92.544200f},
                     {1504, "FORT MADISON", 40.664456f, 91.329386f},
                     {1505, "GALESBURG   ", 40.930903f, 90.436486f},
                     {1506, "PEORIA      ", 40.673708f, 89.713869f},
                     {1507, "ILLINOIS VAL", 41.360092f, 89.153175f},
                     {1508, "MACOMB      ", 40.519700f, 90.661047f},
                     {1509, "BURLINGTON  ", 40.788781f, 91.123944f},
                     {1510, "DUPAGE      ", 41.894031f, 88.253550f},
                     {1511, "QUINCY    /V", 39.847861f, 91.278917f},
                     {1512, "KEOKUK    /N", 40.459619f, 91.436072f},
                     {1513, "LACON     /O", 41.020000f, 89.390000f},
                     {4501, "HOME STRIP  ", 40.950000f, 90.200000f},
                 });
  SetRoute(ws, {1501, "KMCI", 39.293334f, 94.729315f}, {1502, "KORD", 41.968995f, 87.931532f});
}

std::string VorFile(const std::vector<bool>& dme) {
  std::string file;
  for (bool has : dme) {
    std::string record(22, ' ');
    record[17] = has ? 'Y' : 'N';
    file += record;
  }
  return file;
}

PlannerFixture::PlannerFixture() : previous_folder_(std::filesystem::current_path()) {
  dir_.Write("vxwrnd.dat", "");  // disk #2 is in the drive
  // The VOR file is read from the current directory.
  std::filesystem::current_path(dir_.path());
  Reset();
}

void PlannerFixture::Reset() {
  run_.reset();
  machine_ = testing_support::MakeMachine();
  machine_->dos().MapDrive('D', dir_.Str());
  ws_ = std::make_unique<common::WorksheetState>();
  run_ = std::make_unique<planner::PlannerRun>(*machine_, *ws_);
}

PlannerFixture::~PlannerFixture() { std::filesystem::current_path(previous_folder_); }

std::string PlannerFixture::RunModule(const std::string& keys) {
  machine_->keyboard().SetScript(pc::KeyScript(keys));
  try {
    run_->Run();
  } catch (const common::ChainRequest& chain) {
    return chain.program;
  } catch (const pc::KeyScriptEnded&) {
  }
  return "";
}

}  // namespace planner_testing
