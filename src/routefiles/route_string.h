#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "route/route.h"
#include "routefiles/route_word_forms.h"

namespace routefiles {

// A route as a clearance or a filed flight plan writes it: points and
// airways in words, "KSEA SEA V23 BTG V495 OED KSFO". Between two points an
// airway (V23, J45) takes the route along it, "DCT" or nothing straight on.
inline constexpr std::string_view kDirect = "DCT";

// The words of the texts, split at blanks; the FAA's dotted form
// (KSEA..SEA.V23.OED..KSFO) split at its dots, each ".." a DCT.
std::vector<std::string> RouteWords(const std::vector<std::string>& texts);

// An airway name (V23, J45) or DCT, letters without case.
bool IsAirwayWord(std::string_view word);
// Whether the words are a route string and not a list of points: one of them
// is an airway word.
bool IsRouteString(const std::vector<std::string>& words);

// What a route string says beside its points and airways: a runway after
// an airport, the speed and level group, each for the pilot to be told.
struct RouteStringExtras {
  std::vector<std::string> notes;         // "KSEA/16L: the runway is left out"
  std::optional<SpeedLevel> speed_level;  // the first group of the string
};

// The words with those taken out into extras: the point of "KSEA/16L" or
// "SEA/N0120A080" stays, a group standing alone goes.
std::vector<std::string> PointAndAirwayWords(const std::vector<std::string>& words,
                                             RouteStringExtras& extras);

// A point of no library entry as route strings write one: whole minutes,
// "4727N12218W" (the latitude and longitude of the library, west positive).
std::string CoordinateWord(double latitude, double longitude_west);
// "4727N12218W", whole degrees "47N122W", with seconds "472700N1221900W",
// the hemispheres first as Garmin writes them "N4727W12219", or a "/"
// between the two "4727N/12219W"; nullopt for any other word.
struct Coordinates {
  double latitude = 0;
  double longitude_west = 0;
};
std::optional<Coordinates> ParseCoordinateWord(std::string_view word);

// The route as a route string: the first point, then for each run of legs
// along one airway the airway and the point where the route leaves it
// ("SEA V23 BTG"), else the next point, up to the last. A point by its
// identifier; one of no identifier a route string can carry by its
// position ("4727N12218W").
std::string WriteRouteString(const route::Route& plan);

}  // namespace routefiles
