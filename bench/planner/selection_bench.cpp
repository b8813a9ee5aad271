// The corridor search and the selection on a full library (1500 VORs, 3000
// waypoints, 500 user waypoints spread over the contiguous United States),
// beside an equal-work scan: the same box test over the same library, both
// flat distances for each entry inside the box, stopping at the 298th entry
// inside the corridor. That is the least a corridor search can do; whatever
// the planner does beyond it (the banner, the candidate table, the distances
// from the departure, the selection's passes and scores) shows in the ratio.
//
// Each leg is run as: EqualWorkScan, CorridorSearch alone, Selection alone
// (on the table the search left) and CorridorSearchAndSelection; every row
// carries the count of flat distances it computes (counter "distances"). The ratios to the scan of
// the same leg are printed at the end of the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "common/worksheet_state.h"
#include "pc/host/headless_display.h"
#include "pc/host/host_services.h"
#include "pc/machine.h"
#include "planner/distance.h"
#include "planner/run/planner_run.h"

namespace {

struct Leg {
  const char* name;
  float dep_lat, dep_lon, dst_lat, dst_lon;
};
// Short: a box widened to 2 degrees of latitude; long: east-west across the
// country in a thin box; diagonal: the whole library inside the box.
constexpr Leg kLegs[] = {
    {"short KansasCity-Chicago", 39.2933f, 94.7293f, 41.9690f, 87.9315f},
    {"long LosAngeles-NewYork", 33.9425f, 118.4081f, 40.6398f, 73.7789f},
    {"diagonal Seattle-Miami", 47.4490f, 122.3090f, 25.7933f, 80.2906f},
};
constexpr int kLegCount = static_cast<int>(std::size(kLegs));

// The corridor's rules, as the planner states them.
constexpr float kNarrowestBox = 2.0f;
constexpr float kBoxWidening = 1.0f;
constexpr float kDetourLimit = 1.03f;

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

// What the equal-work scan found: the entries inside the box it looked at
// and those inside the corridor.
struct ScanCount {
  int in_box = 0;
  int in_corridor = 0;
};

// The library in one list, in library-number order, as the search meets it.
std::vector<common::WorksheetState::Position> Positions(const common::WorksheetState& ws) {
  using namespace common::library;
  std::vector<common::WorksheetState::Position> all;
  for (size_t n = 1; n <= kVorCount; ++n) all.push_back(ws.VorPos[n]);
  for (size_t n = 1; n <= kWaypointCount; ++n) all.push_back(ws.WptPos[n]);
  for (size_t n = 1; n <= kUserWaypointCount; ++n) all.push_back(ws.UserWptPos[n]);
  return all;
}

ScanCount EqualWorkScan(const Leg& leg, const std::vector<common::WorksheetState::Position>& all) {
  float latMin = std::min(leg.dep_lat, leg.dst_lat), latMax = std::max(leg.dep_lat, leg.dst_lat);
  float lonMin = std::min(leg.dep_lon, leg.dst_lon), lonMax = std::max(leg.dep_lon, leg.dst_lon);
  if (latMax - latMin < kNarrowestBox) latMax += kBoxWidening, latMin -= kBoxWidening;
  if (lonMax - lonMin < kNarrowestBox) lonMax += kBoxWidening, lonMin -= kBoxWidening;
  float limit =
      kDetourLimit * planner::FlatDistance(leg.dep_lat, leg.dep_lon, leg.dst_lat, leg.dst_lon);
  ScanCount count;
  for (const auto& p : all) {
    if (p[0] > latMax || p[0] < latMin || p[1] > lonMax || p[1] < lonMin) continue;
    ++count.in_box;
    float d1 = planner::FlatDistance(leg.dep_lat, leg.dep_lon, p[0], p[1]);
    float d2 = planner::FlatDistance(p[0], p[1], leg.dst_lat, leg.dst_lon);
    if (d1 + d2 > limit) continue;
    if (++count.in_corridor == planner::CandidateTable::kLimit) break;
  }
  return count;
}

// The flat distances the selection computed on the finished plan: two
// scores for each accepted candidate of each pass. The passes are replayed
// with the planner's own filter; the replay also checks that it arrives at
// the same points, so the count belongs to the plan that was timed.
struct ReplayCount {
  long distances = 0;
  bool same_plan = true;
};

ReplayCount ReplaySelection(planner::PlannerRun& run) {
  constexpr int kAcceptedLimit = 100;
  constexpr float kWidenStep = 0.2f;
  constexpr float kWidestFactor = 3.0f;
  const planner::CandidateTable& c = run.selection().candidates();
  const planner::PlannedRoute& plan = run.context().plan();
  planner::SelectionWindow& w = run.selection().window();
  planner::SelectionWindow saved = w;
  ReplayCount count;
  w.WindowLow = w.SpacingLow;
  w.WindowHigh = w.SpacingHigh;
  for (int point = 2;; ++point) {
    int chosen = 0;
    for (w.WidenFactor = 1.0f; w.WidenFactor < kWidestFactor; w.WidenFactor += kWidenStep) {
      int accepted = 0;
      for (int e = 1; e <= c.CandCount && accepted < kAcceptedLimit; ++e)
        if (run.selection().CandidateFits(e)) ++accepted;
      if (accepted == 0) continue;
      count.distances += 2L * accepted;
      for (int e = 1; e <= c.CandCount; ++e)
        if (point <= plan.PlanCount &&
            c.CandNavaid[static_cast<size_t>(e)] == plan.PlanNavaid[static_cast<size_t>(point)])
          chosen = e;
      break;
    }
    if (chosen == 0) {
      count.same_plan = point == plan.PlanCount + 1;
      break;
    }
    w.WindowLow = c.CandDist[static_cast<size_t>(chosen)] + w.SpacingLow;
    w.WindowHigh = c.CandDist[static_cast<size_t>(chosen)] + w.SpacingHigh;
    if (point > 90 || w.WindowHigh >= w.DirectDist) {
      count.same_plan = point == plan.PlanCount;
      break;
    }
  }
  w = saved;
  return count;
}

// PrepareSelection and CorridorSearch each take the direct distance.
constexpr double kSearchDirectDistances = 2;

struct Fixture {
  explicit Fixture(const Leg& leg)
      : ws(FullLibrary(leg)),
        machine(std::make_unique<pc::Machine>(pc::Clock::Kind::kVirtual,
                                              std::make_unique<pc::host::HeadlessDisplay>(),
                                              nullptr, pc::host::RealHostServices())),
        run(*machine, *ws) {}
  std::unique_ptr<common::WorksheetState> ws;
  std::unique_ptr<pc::Machine> machine;
  planner::PlannerRun run;
};

void BM_EqualWorkScan(benchmark::State& state) {
  const Leg& leg = kLegs[state.range(0)];
  auto ws = FullLibrary(leg);
  const auto all = Positions(*ws);
  ScanCount count;
  for (auto _ : state) {
    count = EqualWorkScan(leg, all);
    benchmark::DoNotOptimize(count);
  }
  state.counters["distances"] = 1 + 2.0 * count.in_box;  // the direct distance, then two each
  state.counters["candidates"] = count.in_corridor;
  state.SetLabel(leg.name);
}

void BM_CorridorSearch(benchmark::State& state) {
  const Leg& leg = kLegs[state.range(0)];
  Fixture f(leg);
  for (auto _ : state) {
    f.run.selection().PrepareSelection();
    f.run.selection().CorridorSearch();
    benchmark::DoNotOptimize(f.run.selection().candidates().CandCount);
  }
  // The search stops where the scan stops, so it sees the same box entries.
  const ScanCount scan = EqualWorkScan(leg, Positions(*f.ws));
  const int candidates = f.run.selection().candidates().CandCount;
  if (candidates != scan.in_corridor) state.SkipWithError("the scan and the search disagree");
  state.counters["distances"] = kSearchDirectDistances + 2.0 * scan.in_box;
  state.counters["candidates"] = candidates;
  state.SetLabel(leg.name);
}

void BM_CorridorSearchAndSelection(benchmark::State& state) {
  const Leg& leg = kLegs[state.range(0)];
  Fixture f(leg);
  for (auto _ : state) {
    f.run.selection().PrepareSelection();
    f.run.selection().CorridorSearch();
    f.run.selection().SelectWaypoints();
    benchmark::DoNotOptimize(f.run.context().plan().PlanCount);
  }
  const ScanCount scan = EqualWorkScan(leg, Positions(*f.ws));
  const int candidates = f.run.selection().candidates().CandCount;
  const ReplayCount replay = ReplaySelection(f.run);
  if (!replay.same_plan) state.SkipWithError("the replayed selection differs from the plan");
  state.counters["distances"] =
      kSearchDirectDistances + 2.0 * scan.in_box + static_cast<double>(replay.distances);
  state.counters["candidates"] = candidates;
  state.counters["points"] = f.run.context().plan().PlanCount;
  state.SetLabel(leg.name);
}

// The selection alone, on the candidate table the search left.
void BM_Selection(benchmark::State& state) {
  const Leg& leg = kLegs[state.range(0)];
  Fixture f(leg);
  f.run.selection().PrepareSelection();
  f.run.selection().CorridorSearch();
  for (auto _ : state) {
    f.run.selection().SelectWaypoints();
    benchmark::DoNotOptimize(f.run.context().plan().PlanCount);
  }
  const ReplayCount replay = ReplaySelection(f.run);
  if (!replay.same_plan) state.SkipWithError("the replayed selection differs from the plan");
  state.counters["distances"] = static_cast<double>(replay.distances);
  state.counters["points"] = f.run.context().plan().PlanCount;
  state.SetLabel(leg.name);
}

BENCHMARK(BM_EqualWorkScan)->DenseRange(0, kLegCount - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CorridorSearch)->DenseRange(0, kLegCount - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Selection)->DenseRange(0, kLegCount - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CorridorSearchAndSelection)
    ->DenseRange(0, kLegCount - 1)
    ->Unit(benchmark::kMicrosecond);

// Prints the usual table, and keeps each row's time per iteration so that
// the ratios to the scan can be printed after it.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
      seconds_[run.benchmark_name()] =
          run.real_accumulated_time / static_cast<double>(run.iterations);
      distances_[run.benchmark_name()] =
          run.counters.count("distances") ? static_cast<double>(run.counters.at("distances")) : 0.0;
    }
  }

  void PrintRatios() const {
    std::printf("\nRatio to the equal-work scan of the same leg (time; distances computed):\n");
    for (int leg = 0; leg < kLegCount; ++leg) {
      const std::string arg = "/" + std::to_string(leg);
      const auto scan = seconds_.find("BM_EqualWorkScan" + arg);
      if (scan == seconds_.end()) continue;
      for (const char* row :
           {"BM_CorridorSearch", "BM_Selection", "BM_CorridorSearchAndSelection"}) {
        const auto it = seconds_.find(row + arg);
        if (it == seconds_.end()) continue;
        std::printf("  %-26s %-30s %5.2f x  (%.2f us vs %.2f us; %.0f vs %.0f distances)\n",
                    kLegs[leg].name, row + 3, it->second / scan->second, it->second * 1e6,
                    scan->second * 1e6, distances_.at(row + arg),
                    distances_.at("BM_EqualWorkScan" + arg));
      }
    }
  }

 private:
  std::map<std::string, double> seconds_;
  std::map<std::string, double> distances_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
