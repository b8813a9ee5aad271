#pragma once

#include "common/key_help.h"

namespace planner {

// The keys of each of the planner's screens, as F1 shows them.
const common::HelpPage& SelectionListHelp();
// Victor airways take I (intersections); Jet routes have none.
const common::HelpPage& AirwayFormHelp(bool victor);
const common::HelpPage& VictorFormHelp();
const common::HelpPage& RouteChartHelp();
const common::HelpPage& VictorChartHelp();
const common::HelpPage& ZoomChartHelp();

}  // namespace planner
