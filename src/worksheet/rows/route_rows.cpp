#include "worksheet/rows/route_rows.h"

#include <algorithm>

#include "common/basic_format.h"
#include "common/library_lookup.h"
#include "common/route_gpx.h"
#include "common/text.h"
#include "worksheet/rows/lat_lon_text.h"

namespace worksheet {

namespace {

namespace lib = common::library;

// Column 1 is the name and then the 3-character identifier, which the
// planning chart takes as the point's label: "SEATTLE-T SEA" for the airport
// named "SEATTLE-TSEA", "BATTLE GRO BTG" for "BATTLE GRO/V". At most 14
// characters, as much as the modules show.
std::string WaypointLabel(const std::string& name12, const std::string& ident) {
  constexpr size_t kTagAt = 10;
  if (ident.empty()) return common::Trimmed(name12);
  std::string name = common::Trimmed(name12);
  bool tagged = name12.size() > kTagAt && name12[kTagAt] == '/';
  std::string base;
  if (tagged)
    base = common::Trimmed(name12.substr(0, kTagAt));
  else if (name.size() > ident.size() && name.ends_with(ident))
    base = common::Trimmed(name.substr(0, name.size() - ident.size()));
  else
    base = common::Trimmed(name.substr(0, kTagAt));
  return base.empty() ? ident : base + " " + ident;
}

bool IsIntersection(int n) {
  return n > lib::kIntersectionBase && n <= lib::kIntersectionBase + lib::kIntersectionCount;
}

}  // namespace

std::string RowName(const common::WorksheetState& ws, const LibraryDetailsTable& details, int n) {
  std::string ident = common::LibraryIdent(ws, n);
  if (common::Trimmed(ident).empty()) return "";
  return n < lib::kFirstWaypoint ? common::Trimmed(ident)
                                 : WaypointLabel(ident, details.Get(n).ident);
}

std::optional<RowContent> PointRow(const common::WorksheetState& ws,
                                   const LibraryDetailsTable& details, int n) {
  RowContent row;
  common::WorksheetState::Position pos{0, 0};
  std::string ident = common::LibraryIdent(ws, n);
  if (!common::Trimmed(ident).empty()) {
    const LibraryDetails& d = details.Get(n);
    row.text[column::kName] = RowName(ws, details, n);
    row.text[column::kCity] = d.city;
    row.text[column::kState] = d.state;
    pos = common::LibraryPosition(ws, n);
  } else if (IsIntersection(n) &&
             !common::Trimmed(ws.IntersectionName[static_cast<size_t>(n - lib::kIntersectionBase)])
                  .empty()) {
    size_t i = static_cast<size_t>(n - lib::kIntersectionBase);
    row.text[column::kName] = common::Trimmed(ws.IntersectionName[i]);
    pos = ws.IntersectionPos[i];
  } else {
    return std::nullopt;
  }
  row.navaid = static_cast<float>(n);
  row.text[column::kLatitude] = LatitudeText(pos[0]);
  row.text[column::kLongitude] = LongitudeText(pos[1]);
  return row;
}

RouteRows::RouteRows(common::WorksheetState& ws) : ws_(ws) { Reload(); }

void RouteRows::Reload() { DecodeWorksheetOwn(ws_.WorksheetOwn, own_); }

void RouteRows::StoreMarks() { PutWorksheetOwnMarks(ws_.WorksheetOwn, own_); }

void RouteRows::MarkDeparture(int r) {
  own_.departure_mark = r;
  StoreMarks();
}

void RouteRows::MarkDestination(int r) {
  own_.destination_mark = r;
  StoreMarks();
}

void RouteRows::ResetMarks() {
  own_ = WorksheetOwnData{};
  StoreMarks();
}

RowContent RouteRows::Row(int r) const {
  RowContent row;
  row.navaid = ws_.RouteNavaid[static_cast<size_t>(r)];
  row.text = ws_.RouteText[static_cast<size_t>(r)];
  return row;
}

void RouteRows::Put(int r, const RowContent& content) {
  ws_.RouteNavaid[static_cast<size_t>(r)] = content.navaid;
  ws_.RouteText[static_cast<size_t>(r)] = content.text;
}

bool RouteRows::Insert(int at, const RowContent& content) {
  int count = Count();
  if (count >= kMaxRows) return false;
  at = std::clamp(at, 1, count + 1);
  for (int r = count; r >= at; --r) Put(r + 1, Row(r));
  Put(at, content);
  ws_.RouteCount = static_cast<int16_t>(count + 1);
  for (bool dep : {true, false})
    if (Mark(dep) >= at) ++Mark(dep);
  StoreMarks();
  return true;
}

void RouteRows::Delete(int r) {
  int count = Count();
  if (r < 1 || r > count) return;
  for (int i = r; i < count; ++i) Put(i, Row(i + 1));
  Put(count, RowContent{});
  ws_.RouteCount = static_cast<int16_t>(count - 1);
  for (bool dep : {true, false}) {
    if (Mark(dep) == r)
      Mark(dep) = 0;
    else if (Mark(dep) > r)
      --Mark(dep);
  }
  StoreMarks();
}

bool RouteRows::Move(int r, int delta) {
  int other = r + delta;
  if (r < 1 || r > Count() || other < 1 || other > Count()) return false;
  RowContent a = Row(r);
  Put(r, Row(other));
  Put(other, a);
  for (bool dep : {true, false}) {
    if (Mark(dep) == r)
      Mark(dep) = other;
    else if (Mark(dep) == other)
      Mark(dep) = r;
  }
  StoreMarks();
  return true;
}

void RouteRows::Clear() {
  for (int r = 1; r <= common::WorksheetState::kRouteRows; ++r) Put(r, RowContent{});
  ws_.RouteCount = 0;
  ResetMarks();
}

int RouteRows::Departure() const {
  if (Count() == 0) return 0;
  return own_.departure_mark >= 1 && own_.departure_mark <= Count() ? own_.departure_mark : 1;
}

int RouteRows::Destination() const {
  if (Count() == 0) return 0;
  return own_.destination_mark >= 1 && own_.destination_mark <= Count() ? own_.destination_mark
                                                                        : Count();
}

int RouteRows::ReplaceBetween(const std::vector<RowContent>& points) {
  int dep = Departure(), dest = Destination();
  if (dep == 0 || dest <= dep) return 0;
  bool dest_marked = own_.destination_mark != 0;
  std::vector<RowContent> rows;
  for (int r = 1; r <= dep; ++r) rows.push_back(Row(r));
  size_t room = static_cast<size_t>(kMaxRows - dep - (Count() - dest + 1));
  size_t fitted = std::min(room, points.size());
  rows.insert(rows.end(), points.begin(), points.begin() + static_cast<long>(fitted));
  int new_dest = static_cast<int>(rows.size()) + 1;
  for (int r = dest; r <= Count(); ++r) rows.push_back(Row(r));
  if (dest_marked) own_.destination_mark = new_dest;
  StoreMarks();
  for (int r = 1; r <= common::WorksheetState::kRouteRows; ++r)
    Put(r, r <= static_cast<int>(rows.size()) ? rows[static_cast<size_t>(r - 1)] : RowContent{});
  ws_.RouteCount = static_cast<int16_t>(rows.size());
  return static_cast<int>(fitted);
}

common::WorksheetState::Position RouteRows::Position(int r) const {
  return common::RowPosition(ws_, r);
}

RouteRows::Snapshot RouteRows::Take() const {
  Snapshot snapshot{{}, own_};
  for (int r = 1; r <= Count(); ++r) snapshot.rows.push_back(Row(r));
  return snapshot;
}

void RouteRows::Restore(const Snapshot& snapshot) {
  int count = std::min(static_cast<int>(snapshot.rows.size()), kMaxRows);
  for (int r = 1; r <= common::WorksheetState::kRouteRows; ++r)
    Put(r, r <= count ? snapshot.rows[static_cast<size_t>(r - 1)] : RowContent{});
  ws_.RouteCount = static_cast<int16_t>(count);
  own_ = snapshot.marks;
  StoreMarks();
}

void RouteRows::Normalise() {
  ws_.RouteCount = static_cast<int16_t>(std::clamp<int>(ws_.RouteCount, 0, kMaxRows));
  for (int r = Count() + 1; r <= common::WorksheetState::kRouteRows; ++r) Put(r, RowContent{});
  for (bool d : {true, false})
    if (Mark(d) < 0 || Mark(d) > Count()) Mark(d) = 0;
  StoreMarks();
}

}  // namespace worksheet
