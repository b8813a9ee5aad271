#include "worksheet/rows/point_search.h"

#include <cctype>
#include <set>

#include "common/basic_format.h"
#include "common/library_lookup.h"
#include "common/text.h"
#include "worksheet/rows/route_rows.h"

namespace worksheet {

namespace {

namespace lib = common::library;

constexpr size_t kTagAt = 10;  // characters 11 and 12 of a waypoint name

bool StartsWith(std::string_view text, std::string_view prefix) {
  return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

std::optional<int> LibraryNumberEntry(std::string_view entry) {
  if (entry.size() < 2 || entry[0] != '#' || entry.size() > 5) return std::nullopt;
  int n = 0;
  for (char c : entry.substr(1)) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

std::string Squeezed(std::string_view text) {
  std::string out;
  for (char c : common::Upper(common::Trimmed(text))) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

std::vector<int> NumbersInUse(const common::WorksheetState& ws) {
  std::vector<int> numbers;
  auto add_range = [&](int first, int count_slot) {
    int count = static_cast<int>(common::RoundHalfEven(ws.LibraryCount[count_slot]));
    for (int i = 0; i < count; ++i) numbers.push_back(first + i);
  };
  add_range(1, 1);
  add_range(common::library::kFirstWaypoint, 2);
  add_range(common::library::kFirstUserWaypoint, 3);
  return numbers;
}

std::vector<std::string> IdentifiersStartingWith(const common::WorksheetState& ws,
                                                 const LibraryDetailsTable& details,
                                                 std::string_view prefix) {
  const std::string start = common::Upper(prefix);
  std::set<std::string> found;
  for (int n : NumbersInUse(ws)) {
    const LibraryDetails& d = details.Get(n);
    std::string ident = n < lib::kFirstWaypoint ? common::LibraryIdent(ws, n)
                        : !d.full_ident.empty() ? d.full_ident
                                                : d.ident;
    ident = common::Upper(common::Trimmed(ident));
    if (!ident.empty() && ident.compare(0, start.size(), start) == 0) found.insert(ident);
  }
  return {found.begin(), found.end()};
}

std::vector<int> FindPoints(const common::WorksheetState& ws, const LibraryDetailsTable& details,
                            std::string_view entry) {
  std::string text = common::Upper(common::Trimmed(entry));
  if (text.empty()) return {};
  if (std::optional<int> n = LibraryNumberEntry(text)) {
    if (PointRow(ws, details, *n)) return {*n};
    return {};
  }
  std::vector<int> numbers = NumbersInUse(ws);
  std::vector<int> by_ident, by_name;
  for (int n : numbers) {
    const LibraryDetails& d = details.Get(n);
    std::string ident = common::Upper(common::Trimmed(common::LibraryIdent(ws, n)));
    bool is_vor = n < lib::kFirstWaypoint;
    // A fix's 3-character identifier is only the start of its name ("SEA" of
    // SEARS): no pilot types it to mean the fix, so it does not count.
    bool own_ident3 = is_vor || PointKind(ws, n) != "Other";
    std::string shown = RowName(ws, details, n);
    bool row_name = !shown.empty() && Squeezed(shown) == Squeezed(text);
    if ((is_vor && ident == text) || (own_ident3 && common::Upper(d.ident) == text) ||
        common::Upper(d.full_ident) == text || row_name) {
      by_ident.push_back(n);
      continue;
    }
    std::string short_name = is_vor ? "" : common::Upper(common::Trimmed(ident.substr(0, kTagAt)));
    if (StartsWith(common::Upper(d.name), text) || StartsWith(short_name, text))
      by_name.push_back(n);
  }
  return by_ident.empty() ? by_name : by_ident;
}

std::string PointKind(const common::WorksheetState& ws, int n) {
  if (n >= 1 && n < lib::kFirstWaypoint) return "VOR";
  if (n >= lib::kFirstUserWaypoint && n <= lib::kLastUserWaypoint) return "User";
  if (n > lib::kIntersectionBase) return "Int";
  std::string name = common::LibraryIdent(ws, n);
  if (name.size() < kTagAt + 2 || name[kTagAt] != '/') return "Airport";
  switch (name[kTagAt + 1]) {
    case 'V':
      return "VOR wpt";
    case 'N':
      return "NDB";
    default:
      return "Other";
  }
}

std::string PointDescription(const common::WorksheetState& ws, const LibraryDetailsTable& details,
                             int n) {
  const LibraryDetails& d = details.Get(n);
  std::string ident = d.full_ident.empty() ? d.ident : d.full_ident;
  std::string name = d.name;
  if (name.empty()) {
    std::optional<RowContent> row = PointRow(ws, details, n);
    if (row) name = row->text[column::kName];
  }
  std::string where = d.city;
  if (!d.state.empty()) where += (where.empty() ? "" : ", ") + d.state;
  return common::UsingText(PointKind(ws, n), 7) + "  " + common::UsingText(ident, 5) + "  " +
         common::UsingText(name, 32) + "  " + where;
}

}  // namespace worksheet
