#include "worksheet/route_io/winds_aloft.h"

#include <algorithm>
#include <map>

#include "common/library_lookup.h"
#include "common/route_gpx.h"
#include "common/text.h"
#include "worksheet/rows/point_search.h"
#include "worksheet/rows/worksheet_own.h"

namespace worksheet {

namespace {

constexpr char kSectionTag[] = "WIND";
constexpr uint8_t kVersion = 1;
constexpr char kAirportPrefix = 'K';

void Put32(std::vector<uint8_t>& out, size_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Version 1: the file name's length (32 bits) and bytes, then the text's.
std::vector<uint8_t> Encode(const StoredBulletin& b) {
  std::vector<uint8_t> out{kVersion};
  for (const std::string* s : {&b.file_name, &b.text}) {
    Put32(out, s->size());
    out.insert(out.end(), s->begin(), s->end());
  }
  return out;
}

std::optional<StoredBulletin> Decode(const std::vector<uint8_t>& bytes) {
  if (bytes.empty() || bytes[0] != kVersion) return std::nullopt;
  size_t at = 1;
  auto take = [&](std::string& s) {
    if (bytes.size() - at < 4) return false;
    size_t size = 0;
    for (int i = 0; i < 4; ++i) size |= static_cast<size_t>(bytes[at + i]) << (8 * i);
    at += 4;
    if (bytes.size() - at < size) return false;
    s.assign(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + size));
    at += size;
    return true;
  };
  StoredBulletin b;
  if (!take(b.file_name) || !take(b.text)) return std::nullopt;
  return b;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

std::string Plural(size_t n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string StationsLine(const PlacedForecast& placed, size_t stations) {
  std::string line = Plural(stations, "station", "stations") + ", " +
                     std::to_string(placed.log.stations.size()) + " placed through the library";
  if (!placed.not_placed.empty())
    line += "; not in the library, so not used: " + Joined(placed.not_placed);
  return line;
}

// "FD1US1 issued 310158Z by KWNO (FBUS31), 3000-39000 ft" and "DATA BASED
// ON 310000Z  VALID 310600Z  FOR USE 0200-0900Z".
std::vector<std::string> BulletinLines(const winds::BulletinHeader& b) {
  std::string line = b.product.empty() ? "bulletin" : b.product;
  std::vector<std::string> heading;
  for (size_t at = 0; at < b.heading.size();) {
    size_t end = std::min(b.heading.find(' ', at), b.heading.size());
    if (end > at) heading.push_back(b.heading.substr(at, end - at));
    at = end + 1;
  }
  if (heading.size() == 3)
    line += " issued " + heading[2] + "Z by " + heading[1] + " (" + heading[0] + ")";
  if (!b.altitudes.empty())
    line += ", " + std::to_string(b.altitudes.front()) + "-" + std::to_string(b.altitudes.back()) +
            " ft";
  std::string times;
  if (!b.based_on.empty()) times += "DATA BASED ON " + b.based_on;
  if (!b.valid.empty()) times += (times.empty() ? "" : "  ") + std::string("VALID ") + b.valid;
  if (!b.for_use.empty())
    times += (times.empty() ? "" : "  ") + std::string("FOR USE ") + b.for_use;
  return {line, times};
}

}  // namespace

std::optional<StoredBulletin> StoredBulletinOf(const common::WorksheetState& ws) {
  return Decode(OwnSection(ws.WorksheetOwn, kSectionTag));
}

void StoreBulletin(common::WorksheetState& ws, const std::optional<StoredBulletin>& bulletin) {
  PutOwnSection(ws.WorksheetOwn, kSectionTag,
                bulletin ? Encode(*bulletin) : std::vector<uint8_t>{});
}

PlacedForecast PlaceStations(const common::WorksheetState& ws, const LibraryDetailsTable& details,
                             const winds::Forecast& forecast) {
  // One pass over the library: VORs by identifier, airports by their full one.
  std::map<std::string, navlog::LatLon> vors, airports;
  for (int n : NumbersInUse(ws)) {
    common::WorksheetState::Position p = common::LibraryPosition(ws, n);
    navlog::LatLon at{p[0], p[1]};
    route::PointKind kind = common::LibraryPointKind(ws, n);
    // A VOR of the VOR file by its identifier, one of the waypoint file
    // (a VOR waypoint) by its three letters.
    bool in_vor_file = n < common::library::kFirstWaypoint;
    if (kind == route::PointKind::kVor)
      vors.try_emplace(common::Upper(common::Trimmed(in_vor_file ? common::LibraryIdent(ws, n)
                                                                 : details.Get(n).ident)),
                       at);
    else if (kind == route::PointKind::kAirport && !details.Get(n).full_ident.empty())
      airports.try_emplace(common::Upper(details.Get(n).full_ident), at);
  }
  PlacedForecast placed;
  placed.log.bulletins = forecast.bulletins;
  for (const winds::StationForecast& s : forecast.stations) {
    auto vor = vors.find(s.id);
    auto airport = airports.find(kAirportPrefix + s.id);
    if (vor != vors.end())
      placed.log.stations.push_back({vor->second, s});
    else if (airport != airports.end())
      placed.log.stations.push_back({airport->second, s});
    else
      placed.not_placed.push_back(s.id);
  }
  return placed;
}

std::optional<navlog::LogForecast> LogForecastOf(const common::WorksheetState& ws,
                                                 const LibraryDetailsTable& details) {
  std::optional<StoredBulletin> stored = StoredBulletinOf(ws);
  if (!stored) return std::nullopt;
  winds::ForecastRead read = winds::ReadForecast(stored->text);
  if (!read.ok()) return std::nullopt;
  return PlaceStations(ws, details, read.forecast).log;
}

BulletinTaken TakeBulletin(common::WorksheetState& ws, const LibraryDetailsTable& details,
                           const std::string& file_name, std::string_view text) {
  winds::ForecastRead read = winds::ReadForecast(text);
  BulletinTaken taken;
  for (const std::string& p : read.problems) taken.notes.push_back(p + "; left out");
  taken.lines_left_out = read.problems.size();
  if (!read.ok()) {
    taken.message = file_name + ": " + read.error + "; the log's winds stay as they were";
    return taken;
  }
  PlacedForecast placed = PlaceStations(ws, details, read.forecast);
  taken.stations_placed = placed.log.stations.size();
  taken.stations_not_placed = placed.not_placed.size();
  if (placed.log.stations.empty()) {
    taken.message = file_name + ": the library places none of its " +
                    Plural(read.forecast.stations.size(), "station", "stations") +
                    "; the log's winds stay as they were";
    return taken;
  }
  StoreBulletin(ws, StoredBulletin{file_name, std::string(text)});
  taken.ok = true;
  taken.message = file_name + ": " + winds::ValidityText(read.forecast) + ", " +
                  StationsLine(placed, read.forecast.stations.size());
  return taken;
}

std::string TooLargeBulletinMessage(const std::string& file_name, uint64_t size) {
  return file_name + " is " + std::to_string(size) + " bytes: not a winds aloft bulletin (1 MB " +
         "at most); the log's winds stay as they were";
}

std::vector<std::string> BulletinSummary(const common::WorksheetState& ws,
                                         const LibraryDetailsTable& details) {
  std::optional<StoredBulletin> stored = StoredBulletinOf(ws);
  if (!stored) return {"No winds aloft forecast: the log takes the route's wind"};
  winds::ForecastRead read = winds::ReadForecast(stored->text);
  if (!read.ok()) return {"The winds aloft forecast kept cannot be read: " + read.error};
  std::vector<std::string> lines = {"Winds aloft from " + stored->file_name};
  for (const winds::BulletinHeader& b : read.forecast.bulletins) {
    std::vector<std::string> about = BulletinLines(b);
    lines.push_back("  " + about[0]);
    if (!about[1].empty()) lines.push_back("    " + about[1]);
  }
  lines.push_back(
      StationsLine(PlaceStations(ws, details, read.forecast), read.forecast.stations.size()));
  return lines;
}

}  // namespace worksheet
