#include "airway_links.h"

#include <gtest/gtest.h>

#include <set>

namespace vx::nav {
namespace {

// A network of VORs only: node n is VOR n.
class VorNetwork {
 public:
  explicit VorNetwork(int vor_count) {
    for (int i = 0; i < vor_count; ++i) network_.nodes_.push_back({PointKind::kVor, i});
  }
  int AddFix(int fix_index) {
    network_.nodes_.push_back({PointKind::kFix, fix_index});
    return static_cast<int>(network_.nodes_.size()) - 1;
  }
  void Connect(AirwayId airway, int a, int b, int level = 50) {
    network_.airways_[airway][a].push_back({b, level});
    network_.airways_[airway][b].push_back({a, level});
  }
  const AirwayNetwork& Network() const { return network_; }

 private:
  AirwayNetwork network_;
};

AirwayId Victor(int number) { return {AirwayKind::kVictor, number}; }

TEST(LinkAirways, CutsAtTwentyKeepingEveryNeighbourFirst) {
  // VOR 0 reaches 18 VORs on V1..V18, and VOR 1 also on V101..V104: 22 links.
  VorNetwork vors(19);
  for (int spoke = 1; spoke <= 18; ++spoke) vors.Connect(Victor(spoke), 0, spoke);
  for (int extra = 101; extra <= 104; ++extra) vors.Connect(Victor(extra), 0, 1);
  const auto links = LinkAirways(vors.Network(), std::vector<bool>(19, true), 20);

  const auto& hub = links.victor_.at(0);
  ASSERT_EQ(hub.size(), 20U);
  std::set<int> neighbours;
  for (const auto& path : hub) neighbours.insert(path.to_);
  EXPECT_EQ(neighbours.size(), 18U);
  EXPECT_EQ(hub.back().airway_, 102);              // the extra links by airway number: V101, V102
  EXPECT_EQ(links.victor_stats_.found_, 22 + 22);  // the spokes link back
  EXPECT_EQ(links.victor_stats_.cut_, 2);
  EXPECT_EQ(links.victor_stats_.vors_cut_, 1);
  EXPECT_EQ(links.victor_.at(1).size(), 5U);
}

TEST(LinkAirways, FollowsFixesAndForksAndStopsAtVorsOutsideTheLibrary) {
  // V5: 0 - fix 7 - fix 8 - 1, and at fix 8 a fork to VOR 2, outside.
  VorNetwork vors(3);
  const int fix7 = vors.AddFix(7);
  const int fix8 = vors.AddFix(8);
  vors.Connect(Victor(5), 0, fix7, 40);
  vors.Connect(Victor(5), fix7, fix8, 90);
  vors.Connect(Victor(5), fix8, 1, 30);
  vors.Connect(Victor(5), fix8, 2, 30);
  const auto links = LinkAirways(vors.Network(), {true, true, false}, 20);

  ASSERT_EQ(links.victor_.at(0).size(), 1U);
  const auto& path = links.victor_.at(0)[0];
  EXPECT_EQ(path.to_, 1);
  EXPECT_EQ(path.mea_feet_, 9000);  // the highest base on the way
  EXPECT_EQ(path.fixes_, (std::vector<int>{7, 8}));
  EXPECT_EQ(links.victor_.at(1)[0].fixes_, (std::vector<int>{8, 7}));
  EXPECT_EQ(links.victor_stats_.to_outside_, 2);
  EXPECT_EQ(links.victor_.count(2), 0U);
}

TEST(MeaFeet, RaisesOnlyValuesTheFilesCannotCarry) {
  const std::pair<int, int> cases[] = {
      {0, 0}, {30, 3000}, {79, 7900}, {80, 8300}, {81, 8300}, {82, 8300}, {83, 8300}, {180, 18000},
  };
  for (const auto& [level, feet] : cases) EXPECT_EQ(MeaFeet(level), feet) << level;
  EXPECT_FALSE(MeaFeet(700).has_value());
}

}  // namespace
}  // namespace vx::nav
