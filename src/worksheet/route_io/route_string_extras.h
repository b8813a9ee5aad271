#pragma once
#include <string>
#include <vector>

#include "common/worksheet_state.h"
#include "pc/dos.h"
#include "route/route.h"
#include "routefiles/route_string.h"

namespace worksheet {

// A point of the worksheet's own at a VOR's magnetic radial and distance
// ("SEA270015", named by word): the radial made true with the variation at
// the VOR of the magnetic model, for the log's flight date or else today.
route::Point RadialDistancePoint(pc::Dos& dos, const common::WorksheetState& ws,
                                 common::WorksheetState::Position vor,
                                 const routefiles::RadialDistance& where, const std::string& word);

// The notes of a route string's extras, after its speed and level group is
// put into the navigation log's true airspeed and cruise altitude (VFR: the
// rules); what was taken and what was not is among the notes.
std::vector<std::string> TakeRouteStringExtras(common::WorksheetState& ws,
                                               const routefiles::RouteStringExtras& extras);

}  // namespace worksheet
