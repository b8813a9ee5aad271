#include "planner/help_pages.h"

namespace planner {

namespace {
const char kBack[] = "Any key goes back";
const common::KeyHelp kAltQ{"Alt-Q", "back to the worksheet at once, without the route"};
}  // namespace

const common::HelpPage& SelectionListHelp() {
  static const common::HelpPage kPage{
      "AUTOMATIC WAYPOINT SELECTION HELP",
      {{"Up, Down", "move the cursor over the selection criteria"},
       {"Y, N",
        "take or leave out the kind of point under the cursor: only VORs with DME, "
        "VORs, airports"},
       {"0..9, Enter", "on Distance: the average distance between points, 10..200 nm"},
       {"Backspace", "on Distance: take back the last digit; Esc drops the digits"},
       {"PgUp, PgDn", "page through the planned points, 20 at a time"},
       {"V", "plan along Victor airways (data disk #3)"},
       {"J", "plan along Jet routes (data disk #3)"},
       {"G", "the route chart (graphics)"},
       {"W", "back to the worksheet with the planned points"},
       {"Esc", "back to the worksheet without them (asks first)"},
       kAltQ},
      {"Leaving a changed field plans the route again."},
      kBack};
  return kPage;
}

const common::HelpPage& AirwayFormHelp(bool victor) {
  auto page = [](bool with_intersections) {
    common::HelpPage p{
        with_intersections ? "AUTOMATIC VICTOR ROUTE HELP" : "AUTOMATIC JET ROUTE HELP",
        {{"S", "the starting VOR of the route: its three-letter identifier"},
         {"M", "a midpoint VOR the route must pass"},
         {"L", "the last VOR of the route"},
         {"A", "the airway (or Jet route) number to prefer"}},
        {"Fields left empty are chosen from the VORs along the direct line. In a field, "
         "Backspace starts again and Esc leaves it empty."},
        kBack};
    if (with_intersections)
      p.keys.push_back({"I", "intersections of the airways into the route: YES or NO"});
    p.keys.push_back({"C", "continue: plan the route and go back to the list"});
    p.keys.push_back({"Esc", "back to the list without an airway route"});
    p.keys.push_back(kAltQ);
    return p;
  };
  static const common::HelpPage kVictor = page(true);
  static const common::HelpPage kJet = page(false);
  return victor ? kVictor : kJet;
}

const common::HelpPage& VictorFormHelp() {
  static const common::HelpPage kPage{
      "VICTOR PLANNING COMPCHART HELP",
      {{"S", "the starting VOR: its three-letter identifier"},
       {"L", "the last VOR"},
       {"I", "intersections of the airways into the route: YES or NO"},
       {"C", "continue to the chart (both VORs needed)"},
       {"Esc", "back to the worksheet without a route"},
       kAltQ},
      {"In a field, Backspace starts again and Esc leaves it empty. A VOR without Victor "
       "airways is not taken."},
      kBack};
  return kPage;
}

const common::HelpPage& RouteChartHelp() {
  static const common::HelpPage kPage{
      "ROUTE CHART HELP",
      {{"PgUp, PgDn", "page through the list of points"},
       {"R", "the radar overlay, with the route drawn again over it"},
       {"V", "the VORs of the corridor"},
       {"A", "the airports of the corridor"},
       {"P", "print the picture (printer type in the worksheet's O Options)"},
       {"Esc", "back to the selection list"},
       kAltQ},
      {},
      kBack};
  return kPage;
}

const common::HelpPage& VictorChartHelp() {
  static const common::HelpPage kPage{
      "VICTOR PLANNING COMPCHART HELP",
      {{"Up, Down", "move the cursor over the choices, nearest the last VOR first"},
       {"Enter", "the choice under the cursor becomes the next point of the route"},
       {"PgUp, PgDn", "the choices of the best choice, until a key"},
       {"Z", "the zoom: the whole route"},
       {"P", "print the chart (printer type in the worksheet's O Options)"},
       {"Esc", "back to the worksheet (asks first)"},
       kAltQ},
      {},
      kBack};
  return kPage;
}

const common::HelpPage& ZoomChartHelp() {
  static const common::HelpPage kPage{"ZOOM COMPCHART HELP",
                                      {{"Up, Down", "move the cursor over the route list"},
                                       {"PgUp, PgDn", "page through the route list"},
                                       {"Del", "take the point under the cursor out of the route"},
                                       {"R", "the radar overlay"},
                                       {"Esc", "back to the chart"},
                                       kAltQ},
                                      {},
                                      kBack};
  return kPage;
}

}  // namespace planner
