// The corridor search and the selection on a full library (1500 VORs, 3000
// waypoints, 500 user waypoints spread over the contiguous United States),
// beside a bare loop over the same library that computes the two flat
// distances of every entry and nothing else.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "common/worksheet_state.h"
#include "pc/host/headless_display.h"
#include "pc/machine.h"
#include "planner/distance.h"
#include "planner/planner_run.h"

namespace {

struct Leg {
  const char* name;
  float dep_lat, dep_lon, dst_lat, dst_lon;
};
constexpr Leg kLegs[] = {
    {"KansasCityChicago", 39.2933f, 94.7293f, 41.9690f, 87.9315f},
    {"SeattleMiami", 47.4490f, 122.3090f, 25.7933f, 80.2906f},
};

std::unique_ptr<common::WorksheetState> FullLibrary(const Leg& leg) {
  using namespace common::library;
  auto ws = std::make_unique<common::WorksheetState>();
  std::mt19937 random(1987);
  std::uniform_real_distribution<float> lat(25, 49), lon(67, 124);
  for (int n = 1; n <= kVorCount; ++n) {
    ws->VorIdent[static_cast<size_t>(n)] = "VOR";
    ws->VorPos[static_cast<size_t>(n)] = {lat(random), lon(random)};
  }
  const char* tags[] = {"          /V", "AIRPORT     ", "          /N", "          /O"};
  for (int n = 1; n <= kWaypointCount; ++n) {
    ws->WptName[static_cast<size_t>(n)] = tags[n % 4];
    ws->WptPos[static_cast<size_t>(n)] = {lat(random), lon(random)};
  }
  for (int n = 1; n <= kUserWaypointCount; ++n) {
    ws->UserWptName[static_cast<size_t>(n)] = "USER POINT  ";
    ws->UserWptPos[static_cast<size_t>(n)] = {lat(random), lon(random)};
  }
  ws->LibraryCount = {0, kVorCount, kWaypointCount, kUserWaypointCount};
  ws->WorksheetMark = "VX";
  ws->SelectOption = {"NO ", "YES", "YES", "NO ", "NO "};
  ws->VorSpacing = 60;
  ws->RouteText[1][1] = "DEP";
  ws->RouteText[2][1] = "DST";
  ws->WsParam[common::param::kSelectionMode] = 0;
  ws->WsParam[common::param::kDepartureRow] = 1;
  ws->WsParam[common::param::kDestinationRow] = 2;
  ws->WsParam[common::param::kDepartureLat] = leg.dep_lat;
  ws->WsParam[common::param::kDepartureLon] = leg.dep_lon;
  ws->WsParam[common::param::kDestinationLat] = leg.dst_lat;
  ws->WsParam[common::param::kDestinationLon] = leg.dst_lon;
  return ws;
}


void BM_CorridorSearchAndSelection(benchmark::State& state) {
  const Leg& leg = kLegs[state.range(0)];
  auto ws = FullLibrary(leg);
  auto machine = std::make_unique<pc::Machine>(pc::Clock::Kind::kVirtual,
                                               std::make_unique<pc::host::HeadlessDisplay>(), nullptr);
  planner::PlannerRun run(*machine, *ws);
  for (auto _ : state) {
    run.PrepareSelection();
    run.CorridorSearch();
    run.SelectWaypoints();
    benchmark::DoNotOptimize(run.plan().PlanCount);
  }
  state.SetLabel(std::string(leg.name) + ", " + std::to_string(run.candidates().CandCount) +
                 " candidates, " + std::to_string(run.plan().PlanCount) + " points");
}
BENCHMARK(BM_CorridorSearchAndSelection)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Both flat distances for every entry in use: the least any scan can do.
void BM_BareDistanceLoop(benchmark::State& state) {
  const Leg& leg = kLegs[state.range(0)];
  auto ws = FullLibrary(leg);
  for (auto _ : state) {
    float total = 0;
    auto add = [&](const common::WorksheetState::Position& p) {
      total += planner::FlatDistance(leg.dep_lat, leg.dep_lon, p[0], p[1]) +
               planner::FlatDistance(p[0], p[1], leg.dst_lat, leg.dst_lon);
    };
    for (size_t n = 1; n <= common::library::kVorCount; ++n) add(ws->VorPos[n]);
    for (size_t n = 1; n <= common::library::kWaypointCount; ++n) add(ws->WptPos[n]);
    for (size_t n = 1; n <= common::library::kUserWaypointCount; ++n) add(ws->UserWptPos[n]);
    benchmark::DoNotOptimize(total);
  }
  state.SetLabel(leg.name);
}
BENCHMARK(BM_BareDistanceLoop)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
