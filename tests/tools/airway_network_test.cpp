// Resolving airway ends by name and place: names that agree in their first
// eight characters, names that start others, a name at two places, and a
// list that comes unsorted.

#include "airway_network.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vx::nav {
namespace {

constexpr double kNmPerDegree = 60.0;

SourceFix Fix(const std::string& name, double latitude) {
  return {name, latitude, 100.0, {}, true};
}

AirwayEnd End(const std::string& name, double latitude) {
  return {name, latitude, 100.0, {}, EndKind::kAny, {}};
}

// The fixes the ends resolve to, as "name@tenths of a degree" in the order
// of the ends; each end is a segment's, whose other end is a VOR. The ends
// found nowhere go to `unresolved`.
std::vector<std::string> Resolved(const std::vector<SourceFix>& fixes,
                                  const std::vector<AirwayEnd>& ends,
                                  std::vector<std::string>& unresolved) {
  SourceData data;
  data.fixes_ = fixes;
  SourceVor vor;
  vor.ident_ = "HUB";
  vor.latitude_ = 10.0;
  vor.longitude_ = 100.0;
  data.vors_.push_back(vor);
  Region region;
  for (const auto& end : ends) {
    region.segments_.push_back(static_cast<int>(data.segments_.size()));
    data.segments_.push_back({end, End("HUB", 10.0), 50, {"V1"}});
  }
  const AirwayNetwork network = BuildAirwayNetwork(data, region);
  unresolved = network.unresolved_names_;
  std::vector<std::string> names;
  for (const auto& node : network.nodes_) {
    if (node.kind_ == PointKind::kFix) {
      const auto& fix = data.fixes_[static_cast<std::size_t>(node.index_)];
      names.push_back(fix.name_ + "@" + std::to_string(static_cast<int>(fix.latitude_ * 10)));
    }
  }
  return names;
}

// All at one place but one name at two: only the names tell most apart.
TEST(BuildAirwayNetwork, ResolvesEachEndToTheFixOfItsNameNearest) {
  const double near = 0.01 / kNmPerDegree;  // well within the tolerance
  std::vector<SourceFix> fixes = {
      Fix("ABC", 1.0),       Fix("ABCDEFGH", 1.0),   Fix("ABCDEFGH1", 1.0), Fix("ABCDEFGH2", 1.0),
      Fix("ABCDEFGH2", 2.0), Fix("ABCDEFGHIJ", 1.0), Fix("ABCD", 1.0),      Fix("ZZ", 1.0),
  };
  // Ends in an order of their own: each names a fix by name and place.
  const std::vector<AirwayEnd> ends = {
      End("ABCDEFGH2", 2.0 + near), End("ABCDEFGH1", 1.0), End("ABCDEFGH", 1.0 + near),
      End("ABCDEFGHIJ", 1.0),       End("ABC", 1.0),       End("ABCD", 1.0),
      End("ABCDEFGH2", 1.0 - near), End("ABCDEFGH3", 1.0), End("ZZ", 1.0)};
  const std::vector<std::string> expected = {"ABCDEFGH2@20",  "ABCDEFGH1@10", "ABCDEFGH@10",
                                             "ABCDEFGHIJ@10", "ABC@10",       "ABCD@10",
                                             "ABCDEFGH2@10",  "ZZ@10"};
  auto sorted = fixes;
  std::sort(sorted.begin(), sorted.end(),
            [](const SourceFix& a, const SourceFix& b) { return a.name_ < b.name_; });
  std::vector<std::string> unresolved;
  EXPECT_EQ(Resolved(sorted, ends, unresolved), expected);
  EXPECT_EQ(unresolved, std::vector<std::string>{"ABCDEFGH3"});
  std::reverse(fixes.begin(), fixes.end());  // unsorted: the index sorts its own
  EXPECT_EQ(Resolved(fixes, ends, unresolved), expected);
}

}  // namespace
}  // namespace vx::nav
