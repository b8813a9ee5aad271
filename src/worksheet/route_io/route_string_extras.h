#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/worksheet_state.h"
#include "pc/dos.h"
#include "routefiles/route_word_forms.h"
#include "worksheet/rows/route_rows.h"

namespace worksheet {

// What a route string says beside its points and airways: a runway after
// an airport, the speed and level group, each told to the pilot.
struct RouteStringExtras {
  std::vector<std::string> notes;                     // "KSEA/16L: the runway is left out"
  std::optional<routefiles::SpeedLevel> speed_level;  // the first group of the string
};

// The words with those taken out into extras: the point of "KSEA/16L" or
// "SEA/N0120A080" stays, a group standing alone goes.
std::vector<std::string> PointAndAirwayWords(const std::vector<std::string>& words,
                                             RouteStringExtras& extras);

// A row of the worksheet's own at a VOR's magnetic radial and distance
// ("SEA270015"): the radial made true with the variation at the VOR of the
// magnetic model, for the log's flight date or else today.
RowContent RadialDistanceRow(pc::Dos& dos, const common::WorksheetState& ws,
                             common::WorksheetState::Position vor,
                             const routefiles::RadialDistance& where, const std::string& word);

// Puts the group's speed into the navigation log's true airspeed; what was
// taken and what was not, as notes (the log keeps no cruise level).
std::vector<std::string> TakeSpeedLevel(common::WorksheetState& ws,
                                        const std::optional<routefiles::SpeedLevel>& group);

}  // namespace worksheet
