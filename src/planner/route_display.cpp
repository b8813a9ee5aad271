#include "common/basic_format.h"
#include "planner/distance.h"
#include "planner/planner_run.h"

namespace planner {

namespace {
constexpr int kColumn = 20;
// About five seconds of the 18.2 Hz clock.
constexpr int kPauseTicks = 91;
}  // namespace

// Command G. The two distances of the planned route as text: what a display
// without graphics shows, and for now what every display shows.
void PlannerRun::ShowRouteDisplay() {
  const PlannedRoute& p = plan_;
  int n = p.PlanCount;
  if (n < 2) return;
  auto at = [](int i) { return static_cast<size_t>(i); };
  float direct = GreatCircleDistance(p.PlanLon[1], p.PlanLat[1], p.PlanLon[at(n)], p.PlanLat[at(n)]);
  float indirect = 0;
  for (int i = 1; i < n; ++i)
    indirect += GreatCircleDistance(p.PlanLon[at(i)], p.PlanLat[at(i)], p.PlanLon[at(i + 1)],
                                    p.PlanLat[at(i + 1)]);
  screen_.Clear();
  screen_.PrintAt(10, kColumn, "Indirect distance..:" + common::PrintedNumber(indirect));
  screen_.PrintAt(11, kColumn, "Direct distance....:" + common::PrintedNumber(direct));
  screen_.PauseTicks(kPauseTicks);
  RedrawSelectionScreen();
}

}  // namespace planner
