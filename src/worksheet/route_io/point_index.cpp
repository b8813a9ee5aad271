#include "worksheet/route_io/point_index.h"

#include "common/text.h"

#include <algorithm>

#include "common/library_lookup.h"
#include "worksheet/route_io/route_string_read.h"
#include "worksheet/rows/point_search.h"
#include "worksheet/rows/route_rows.h"

namespace worksheet {

namespace {

namespace lib = common::library;
constexpr size_t kTagAt = 10;  // characters 11 and 12 of a waypoint name

void AddOnce(std::unordered_map<std::string, std::vector<int>>& map, const std::string& key,
             int n) {
  if (key.empty()) return;
  std::vector<int>& numbers = map[key];
  if (numbers.empty() || numbers.back() != n) numbers.push_back(n);
}

}  // namespace

std::vector<std::string> LibraryIdentifiers(const common::WorksheetState& ws,
                                            const LibraryDetailsTable& details, int n) {
  const LibraryDetails& d = details.Get(n);
  std::string name12 = common::LibraryIdent(ws, n);
  std::vector<std::string> idents;
  for (const std::string& ident :
       {d.ident, d.full_ident, name12, name12.substr(0, std::min(kTagAt, name12.size()))})
    if (std::string upper = common::Upper(common::Trimmed(ident)); !upper.empty())
      idents.push_back(upper);
  return idents;
}

PointIndex::PointIndex(const common::WorksheetState& ws, const LibraryDetailsTable& details)
    : ws_(ws), details_(details) {}

void PointIndex::Build() const {
  if (built_) return;
  built_ = true;
  const common::WorksheetState& ws = ws_;
  const LibraryDetailsTable& details = details_;
  std::vector<int> numbers = NumbersInUse(ws);
  named_.reserve(3 * numbers.size());
  idents_.reserve(3 * numbers.size());
  intersections_.reserve(lib::kIntersectionCount);
  beginnings_.reserve(2 * numbers.size());
  for (int n : numbers) {
    const LibraryDetails& d = details.Get(n);
    std::string name12 = common::LibraryIdent(ws, n);
    bool is_vor = n < lib::kFirstWaypoint;
    // A fix's 3-character identifier is only the start of its name: the
    // search does not take it as naming the fix.
    bool own_ident3 = is_vor || PointKind(ws, n) != "Other";
    if (is_vor) AddOnce(named_, common::Upper(common::Trimmed(name12)), n);
    if (own_ident3) AddOnce(named_, common::Upper(d.ident), n);
    AddOnce(named_, common::Upper(d.full_ident), n);
    AddOnce(named_, Squeezed(RowName(ws, details, n)), n);
    beginnings_.push_back(common::Upper(d.name));
    if (!is_vor)
      beginnings_.push_back(
          common::Upper(common::Trimmed(common::Upper(common::Trimmed(name12)).substr(0, kTagAt))));
    for (const std::string& ident : LibraryIdentifiers(ws, details, n)) AddOnce(idents_, ident, n);
  }
  std::sort(beginnings_.begin(), beginnings_.end());
  for (int i = 1; i <= lib::kIntersectionCount; ++i)
    AddOnce(intersections_,
            common::Upper(common::Trimmed(ws.IntersectionName[static_cast<size_t>(i)])),
            lib::kIntersectionBase + i);
}

const PointIndex::Numbers& PointIndex::Find(const std::unordered_map<std::string, Numbers>& map,
                                            const std::string& key) {
  static const Numbers kNone;
  auto found = map.find(key);
  return found == map.end() ? kNone : found->second;
}

bool PointIndex::NamesAPoint(std::string_view entry) const {
  Build();
  std::string text = common::Upper(common::Trimmed(entry));
  if (text.empty()) return false;
  if (text.starts_with('#')) return !FindPoints(ws_, details_, text).empty();
  if (!Find(named_, Squeezed(text)).empty()) return true;
  auto at = std::lower_bound(beginnings_.begin(), beginnings_.end(), text);
  return at != beginnings_.end() && at->starts_with(text);
}

std::vector<int> PointIndex::Candidates(const std::string& word) const {
  Build();
  std::string upper = common::Upper(common::Trimmed(word));
  if (upper.empty()) return {};
  std::vector<int> found;
  if (upper.starts_with('#')) {
    found = FindPoints(ws_, details_, upper);
  } else {
    const Numbers& idents = Find(idents_, upper);
    const Numbers& named = Find(named_, upper);
    if (!named.empty()) {
      // The points the word names outright, where it is one of their
      // identifiers (a row's name alone is no identifier).
      for (int n : named)
        if (std::binary_search(idents.begin(), idents.end(), n)) found.push_back(n);
    } else {
      // Else those whose name begins with the word, as the search has it.
      for (int n : idents) {
        std::string name12 = common::Upper(common::Trimmed(common::LibraryIdent(ws_, n)));
        std::string short_name =
            n < lib::kFirstWaypoint ? "" : common::Upper(common::Trimmed(name12.substr(0, kTagAt)));
        if (common::Upper(details_.Get(n).name).starts_with(upper) || short_name.starts_with(upper))
          found.push_back(n);
      }
    }
  }
  for (int n : Find(intersections_, upper)) found.push_back(n);
  return ExactIdentifierFirst(ws_, details_, found, upper);
}

}  // namespace worksheet
