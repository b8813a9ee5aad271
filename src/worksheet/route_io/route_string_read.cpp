#include "worksheet/route_io/route_string_read.h"

#include <algorithm>
#include <optional>

#include "airway_network/airway_network.h"
#include "common/basic_format.h"
#include "common/library_lookup.h"
#include "common/text.h"
#include "routefiles/route_string.h"
#include "routefiles/route_word_forms.h"
#include "worksheet/library/airway_files.h"
#include "worksheet/route_io/point_index.h"
#include "worksheet/route_io/route_match.h"
#include "worksheet/route_io/route_of_rows.h"
#include "worksheet/route_io/route_string_extras.h"
#include "worksheet/rows/point_search.h"

namespace worksheet {

namespace {

namespace lib = common::library;
constexpr size_t kOwnNameLength = 14;  // what a row of the worksheet's own shows
using airway_network::Airway;
using airway_network::AirwayKind;
using airway_network::AirwayNetwork;

struct Word {
  std::string text;
  std::optional<Airway> airway;  // an airway word
  bool direct = false;           // DCT
  bool IsPoint() const { return !airway && !direct; }
};

class StringReader {
 public:
  StringReader(pc::Dos& dos, const common::WorksheetState& ws, const LibraryDetailsTable& details,
               const PointIndex& index)
      : dos_(dos), ws_(ws), details_(details), index_(index) {}

  RouteStringRead Read(const std::vector<std::string>& all_words) {
    std::vector<Word> words;
    routefiles::RouteStringExtras extras;
    for (const std::string& t : routefiles::PointAndAirwayWords(all_words, extras)) {
      Word w{t, airway_network::ParseAirwayName(t), common::Upper(t) == routefiles::kDirect};
      words.push_back(w);
    }
    if (words.empty()) return Refused("the route string is empty");
    if (!words.front().IsPoint())
      return Refused(words.front().text + ": a route string begins with a point");
    if (!words.back().IsPoint())
      return Refused(words.back().text + ": a route string ends with a point");
    int previous = -1;  // library number of the last point; 0: one of the worksheet's own
    for (size_t i = 0; i < words.size(); ++i) {
      const Word& w = words[i];
      if (!w.IsPoint()) {
        if (!words[i + 1].IsPoint())
          return Refused(words[i + 1].text + " follows " + w.text + ": an airway leads to a point");
        continue;
      }
      const Word* before = i > 0 && !words[i - 1].IsPoint() ? &words[i - 1] : nullptr;
      const Word* after = i + 1 < words.size() && words[i + 1].airway ? &words[i + 1] : nullptr;
      std::optional<std::string> error =
          AddPoint(w.text, before && before->airway ? &*before->airway : nullptr,
                   after ? &*after->airway : nullptr, previous);
      if (error) return Refused(*error);
      if (route_.points.size() > static_cast<size_t>(RouteRows::kMaxRows))
        return Refused("the route string gives more than " + std::to_string(RouteRows::kMaxRows) +
                       " points; the worksheet holds " + std::to_string(RouteRows::kMaxRows) +
                       " rows at most");
    }
    RouteStringRead read;
    read.ok = true;
    read.route = std::move(route_);
    read.extras = std::move(extras);
    return read;
  }

 private:
  static RouteStringRead Refused(std::string error) {
    RouteStringRead read;
    read.error = std::move(error);
    return read;
  }

  std::string Name(int n) const {
    std::string ident = PointIdentifier(ws_, details_, n);
    return ident.empty() ? "#" + std::to_string(n) : ident;
  }

  // A point of its own is on no airway: refused where one leads to it or on.
  static std::optional<std::string> OffTheAirways(const std::string& w, const Airway* along,
                                                  const Airway* leaving) {
    if (along)
      return airway_network::AirwayName(*along) + " does not reach " + w +
             ": it is no point of the library";
    if (leaving) return w + " is not on " + airway_network::AirwayName(*leaving);
    return std::nullopt;
  }

  // The point word w, reached along `along` from the point before (when an
  // airway leads to it) and where `leaving` starts (when one leads on).
  std::optional<std::string> AddPoint(const std::string& w, const Airway* along,
                                      const Airway* leaving, int& previous) {
    if (std::optional<routefiles::Coordinates> c = routefiles::ParseCoordinateWord(w)) {
      if (std::optional<std::string> error = OffTheAirways(w, along, leaving)) return error;
      // Named as typed where a row has room for it, else in whole minutes.
      route::Point p;
      p.name = w.size() <= kOwnNameLength
                   ? common::Upper(w)
                   : routefiles::CoordinateWord(c->latitude, c->longitude_west);
      p.latitude = c->latitude;
      p.longitude = -c->longitude_west;
      route_.points.push_back(std::move(p));
      previous = 0;
      return std::nullopt;
    }
    if (std::optional<routefiles::RadialDistance> rd = routefiles::ParseRadialDistance(w)) {
      std::vector<int> stations;
      for (int n : index_.Candidates(rd->station))
        if (n < lib::kFirstWaypoint) stations.push_back(n);
      if (!stations.empty()) {
        if (std::optional<std::string> error = OffTheAirways(w, along, leaving)) return error;
        route_.points.push_back(
            RadialDistancePoint(dos_, ws_, LibraryPointPosition(ws_, Nearest(stations, previous)),
                                *rd, common::Upper(w)));
        previous = 0;
        return std::nullopt;
      }
    }
    std::vector<int> found = index_.Candidates(w);
    if (found.empty() && routefiles::HasProcedureForm(w))
      return common::Upper(w) + ": procedures are not in the library";
    if (found.empty()) return w + ": not in the library";
    for (const Airway* airway : {along, leaving})
      if (airway && !Network().HasAirways(airway->kind))
        return airway_network::AirwayName(*airway) + ": the airway files in " + ws_.DataPath +
               " hold no " +
               (airway->kind == AirwayKind::kVictor ? "Victor airways" : "Jet routes");
    if (leaving) {
      std::vector<int> on;
      for (int n : found)
        if (Network().Passes(*leaving, n)) on.push_back(n);
      if (on.empty()) return w + " is not on " + airway_network::AirwayName(*leaving);
      found = on;
    }
    std::optional<std::vector<int>> path;
    int chosen = found.front();
    if (along) {
      if (previous <= 0)
        return airway_network::AirwayName(*along) + " needs a point of the library before it";
      for (int n : found) {
        std::optional<std::vector<int>> p = Network().Follow(*along, previous, n);
        if (p && (!path || p->size() < path->size())) {
          path = p;
          chosen = n;
        }
      }
      if (!path)
        return airway_network::AirwayName(*along) + " does not reach " + w + " from " +
               Name(previous);
    } else {
      chosen = Nearest(found, previous);
    }
    std::vector<int> points = path ? *path : std::vector<int>{chosen};
    for (int n : points) {
      std::optional<RowContent> row = PointRow(ws_, details_, n);
      if (!row) return w + ": not in the library";
      route_.points.push_back(
          LibraryRoutePoint(ws_, details_, n, *row, LibraryPointPosition(ws_, n)));
    }
    previous = chosen;
    return std::nullopt;
  }

  // Of several points of one name, the one nearest the point before.
  int Nearest(const std::vector<int>& found, int previous) const {
    if (previous <= 0 || found.size() == 1) return found.front();
    common::WorksheetState::Position from = LibraryPointPosition(ws_, previous);
    int best = found.front();
    double best_distance = -1;
    for (int n : found) {
      common::WorksheetState::Position pos = LibraryPointPosition(ws_, n);
      double d = DistanceNm(from[0], -from[1], pos[0], -pos[1]);
      if (best_distance < 0 || d < best_distance) {
        best = n;
        best_distance = d;
      }
    }
    return best;
  }

  pc::Dos& dos_;
  const common::WorksheetState& ws_;
  const LibraryDetailsTable& details_;
  // The airway files, read at the first airway of the string.
  const AirwayNetwork& Network() {
    if (!network_) network_ = LibraryAirways(dos_, ws_);
    return *network_;
  }

  const PointIndex& index_;
  std::optional<AirwayNetwork> network_;
  route::Route route_;
};

}  // namespace

std::vector<int> ExactIdentifierFirst(const common::WorksheetState& ws,
                                      const LibraryDetailsTable& details,
                                      const std::vector<int>& found, std::string_view entry) {
  std::string upper = common::Upper(common::Trimmed(entry));
  std::vector<int> exact;
  for (int n : found)
    if (common::Upper(PointIdentifier(ws, details, n)) == upper) exact.push_back(n);
  return exact.empty() ? found : exact;
}

std::string RouteStringOfRows(pc::Dos& dos, const common::WorksheetState& ws,
                              const LibraryDetailsTable& details, const RouteRows& rows) {
  return routefiles::WriteRouteString(RouteOfRows(ws, details, rows, LibraryAirways(dos, ws)));
}

bool IsRouteStringEntry(const common::WorksheetState& ws, const LibraryDetailsTable& details,
                        const std::vector<std::string>& texts) {
  return IsRouteStringEntry(PointIndex(ws, details), texts);
}

bool IsRouteStringEntry(const PointIndex& index, const std::vector<std::string>& texts) {
  std::vector<std::string> words = routefiles::RouteWords(texts);
  if (routefiles::IsRouteString(words)) return true;
  if (texts.size() != 1 || words.size() < 2) return false;
  if (index.NamesAPoint(texts.front())) return false;
  // Each word a point: one of the library, coordinates, a radial and
  // distance, or a procedure's name, which the reader refuses by name.
  for (const std::string& w : words)
    if (!routefiles::ParseCoordinateWord(w) && !routefiles::ParseRadialDistance(w) &&
        !routefiles::HasProcedureForm(w) && index.Candidates(w).empty())
      return false;
  return true;
}

RouteStringRead ReadRouteString(pc::Dos& dos, const common::WorksheetState& ws,
                                const LibraryDetailsTable& details,
                                const std::vector<std::string>& words) {
  return ReadRouteString(dos, ws, details, PointIndex(ws, details), words);
}

RouteStringRead ReadRouteString(pc::Dos& dos, const common::WorksheetState& ws,
                                const LibraryDetailsTable& details, const PointIndex& index,
                                const std::vector<std::string>& words) {
  return StringReader(dos, ws, details, index).Read(words);
}

}  // namespace worksheet
