#pragma once
#include <functional>
#include <string>

#include "common/worksheet_state.h"
#include "pc/machine.h"
#include "planner/chart/chart_furniture.h"
#include "planner/chart_state.h"
#include "planner/planner_tables.h"
#include "planner/screen.h"

namespace planner {

// Key G of the selection list: the planned route drawn to scale with its
// numbered points, the north mark, the grid, the scale and the list of
// points by page, with the direct and the flown distance. Without a
// graphics adapter only the two distances, for five seconds.
class RouteDisplay {
 public:
  struct Hooks {
    std::function<void()> print;  // P with a printer
    std::function<void()> alt_q;  // never returns
  };

  RouteDisplay(pc::Machine& machine, const common::WorksheetState& ws, Screen& screen,
               ChartState& chart, const PlannedRoute& plan, const CandidateTable& candidates,
               Hooks hooks);

  // Returns when the pilot leaves with Escape, on the text screen; returns
  // at once for a route of fewer than two points.
  void Run();

  float DirectDistance() const { return direct_; }
  float IndirectDistance() const { return indirect_; }

 private:
  void MeasureRoute();
  void ShowDistancesAsText();
  void DrawPicture();
  void DrawScreenTexts();
  void DrawRoute();
  void NumberPoints();
  void ShowDistances();
  void ShowList();
  void ShowListAndFurniture();
  void ShowVors();
  void ShowAirports();
  void KeyLoop();
  float X(float lon) const;

  pc::Machine& machine_;
  const common::WorksheetState& ws_;
  Screen& screen_;
  ChartState& chart_;
  ChartFurniture furniture_;
  const PlannedRoute& plan_;
  const CandidateTable& candidates_;
  Hooks hooks_;
  float direct_ = 0;
  float indirect_ = 0;
  float ListPage = 0;
};

}  // namespace planner
