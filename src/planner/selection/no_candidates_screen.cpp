#include "planner/selection/waypoint_selection.h"

namespace planner {

namespace {
constexpr int kColumn = 10;
// About ten seconds of the 18.2 Hz clock.
constexpr int kPauseTicks = 182;
}  // namespace

// The corridor holds nothing: say why, give the pilot time to read it (a
// key cuts it short) and go back with nothing added.
void WaypointSelection::ShowNoCandidates() {
  screen_.Clear();
  screen_.PrintAt(10, kColumn, "Sorry.....unable to compute.");
  screen_.PrintAt(12, kColumn, "No waypoints were found in the library between your");
  screen_.PrintAt(13, kColumn, "departure and destination points.");
  screen_.PrintAt(14, kColumn, "This can happen when the distance is too short (about");
  screen_.PrintAt(15, kColumn, "100 miles or less) or no points are in this area.");
  screen_.Beep();
  screen_.PauseTicks(kPauseTicks);
  context_.ReturnToWorksheet();
}

}  // namespace planner
