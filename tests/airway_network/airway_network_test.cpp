#include "airway_network/airway_network.h"

#include <gtest/gtest.h>

#include "library/index_record.h"
#include "library/jet_line.h"
#include "library/victor_link_line.h"

namespace {

namespace lib = vx::library;
using airway_network::Airway;
using airway_network::AirwayKind;
using airway_network::AirwayNetwork;
using airway_network::AirwayOfLeg;
using airway_network::LegAirway;

constexpr int kX = 6000;  // a route's number of intersection n is 6000 + n

// Index and data bytes of Victor blocks or Jet lines, VOR 1 first.
void AddVictorBlock(airway_network::AirwayFiles& f, const std::vector<lib::VictorLink>& links) {
  f.victor_index += *lib::EncodeIndexRecord(static_cast<uint32_t>(f.victor_data.size() + 1));
  for (const lib::VictorLink& link : links)
    f.victor_data += *lib::EncodeVictorLinkLine(link) + "\r\n";
  f.victor_data += "\r\n";
}

void AddJetLine(airway_network::AirwayFiles& f, const std::vector<lib::JetLink>& links) {
  f.jet_index += *lib::EncodeIndexRecord(static_cast<uint32_t>(f.jet_data.size() + 1));
  f.jet_data += *lib::EncodeJetLine(links) + "\r\n";
}

// VOR 1 to VOR 2 on V23 (through intersections 10 and 11) and on V165;
// VOR 2 to 3 on V4 through 12; VOR 1 to 3 on J5 only; VOR 4 on no airway.
airway_network::AirwayFiles Files() {
  airway_network::AirwayFiles f;
  AddVictorBlock(f, {{2, 23, 5000, {10, 11}}, {2, 165, 6000, {}}});
  AddVictorBlock(f, {{1, 23, 5000, {11, 10}}, {1, 165, 6000, {}}, {3, 4, 9000, {12}}});
  AddVictorBlock(f, {{2, 4, 9000, {12}}});
  AddVictorBlock(f, {});
  AddJetLine(f, {{3, 5}});
  AddJetLine(f, {});
  AddJetLine(f, {{1, 5}});
  AddJetLine(f, {});
  return f;
}

TEST(LegAirway, NamesTheAirwayBothEndsLieOn) {
  AirwayNetwork network(Files());
  struct Case {
    int from, to;
    std::optional<AirwayOfLeg> airway;
  } cases[] = {
      {1, 2, AirwayOfLeg{"V23", 5000}},  // the lowest of two airways
      {2, 1, AirwayOfLeg{"V23", 5000}},
      {2, 3, AirwayOfLeg{"V4", 9000}},
      {3, 2, AirwayOfLeg{"V4", 9000}},
      {1, 3, AirwayOfLeg{"J5", 0}},  // no Victor link: the Jet route
      {3, 1, AirwayOfLeg{"J5", 0}},
      {1, kX + 10, AirwayOfLeg{"V23", 5000}},
      {kX + 10, kX + 11, AirwayOfLeg{"V23", 5000}},
      {kX + 11, 2, AirwayOfLeg{"V23", 5000}},
      {kX + 12, 3, AirwayOfLeg{"V4", 9000}},
      {2, kX + 12, AirwayOfLeg{"V4", 9000}},
      {kX + 10, 3, std::nullopt},  // 10 is not on V4
      {kX + 10, kX + 12, std::nullopt},
      {1, 4, std::nullopt},
      {4, 1, std::nullopt},
      {1, 1501, std::nullopt},  // a waypoint is on no airway here
      {0, 1, std::nullopt},
      {kX + 13, 1, std::nullopt},  // an intersection on no link
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    EXPECT_EQ(LegAirway(network, c.from, c.to), c.airway);
  }
}

TEST(LegAirway, MissingOrCutFilesGiveNoAirwayRatherThanAWrongOne) {
  EXPECT_EQ(LegAirway(AirwayNetwork(airway_network::AirwayFiles{}), 1, 2), std::nullopt);
  airway_network::AirwayFiles cut = Files();
  // VOR 3's block loses its end line: its links are not trusted, VOR 2's are.
  cut.victor_data.resize(cut.victor_data.size() - 4);
  AirwayNetwork network(cut);
  EXPECT_TRUE(network.AirwaysOfLeg(3, 2).empty());
  EXPECT_EQ(LegAirway(network, 3, 2), (AirwayOfLeg{"V4", 9000}));  // from 2's own block
  // An index pointing beyond its data file.
  airway_network::AirwayFiles beyond = Files();
  beyond.victor_index.replace(0, 4, *lib::EncodeIndexRecord(100000));
  EXPECT_TRUE(AirwayNetwork(beyond).AirwaysOfLeg(1, 2).empty());
  // An index position below 1 reads the block at the start of the data.
  airway_network::AirwayFiles below = Files();
  float minus_three = -3;
  below.victor_index.replace(0, 4, reinterpret_cast<const char*>(&minus_three), 4);
  EXPECT_EQ(AirwayNetwork(below).AirwaysOfLeg(1, 2),
            (std::vector<Airway>{{AirwayKind::kVictor, 165}}));
}

TEST(AirwayNetwork, FollowsAnAirwayThroughItsIntersections) {
  AirwayNetwork network(Files());
  const Airway v23{AirwayKind::kVictor, 23}, v4{AirwayKind::kVictor, 4}, j5{AirwayKind::kJet, 5};
  EXPECT_EQ(network.Follow(v23, 1, 2), (std::vector<int>{kX + 10, kX + 11, 2}));
  EXPECT_EQ(network.Follow(v23, 2, kX + 10), (std::vector<int>{kX + 11, kX + 10}));
  EXPECT_EQ(network.Follow(v23, kX + 11, kX + 11), std::nullopt);
  EXPECT_EQ(network.Follow(v4, 1, 3), std::nullopt);  // 1 is not on V4
  EXPECT_EQ(network.Follow(j5, 3, 1), (std::vector<int>{1}));
  EXPECT_TRUE(network.Passes(v23, kX + 11));
  EXPECT_FALSE(network.Passes(v4, kX + 11));
  EXPECT_TRUE(network.HasAirways(AirwayKind::kJet));
  EXPECT_FALSE(AirwayNetwork().HasAirways(AirwayKind::kVictor));
}

TEST(AirwayNetwork, AirwaysOfALegAreThoseItGoesStraightAlong) {
  AirwayNetwork network(Files());
  // V23 passes 10 and 11 between VORs 1 and 2: the leg lies on it but does
  // not go straight along it.
  EXPECT_EQ(network.AirwaysOfLeg(1, 2), (std::vector<Airway>{{AirwayKind::kVictor, 165}}));
  EXPECT_EQ(network.AirwaysOfLeg(1, kX + 10), (std::vector<Airway>{{AirwayKind::kVictor, 23}}));
  EXPECT_EQ(network.AirwaysOfLeg(1, 3), (std::vector<Airway>{{AirwayKind::kJet, 5}}));
  EXPECT_TRUE(network.AirwaysOfLeg(1, kX + 11).empty());
}

TEST(AirwayNetwork, LeavesOutTheLinksOfVorsOutsideTheLibrary) {
  // Without VOR 3, V4 and J5 go nowhere; V23 between 1 and 2 stays.
  AirwayNetwork network(Files(), [](int vor) { return vor != 3; });
  EXPECT_EQ(LegAirway(network, 2, 3), std::nullopt);
  EXPECT_EQ(LegAirway(network, 1, 3), std::nullopt);
  EXPECT_FALSE(network.Passes({AirwayKind::kVictor, 4}, kX + 12));
  EXPECT_FALSE(network.HasAirways(AirwayKind::kJet));
  EXPECT_EQ(LegAirway(network, 1, 2), (AirwayOfLeg{"V23", 5000}));
}

TEST(AirwayName, ReadsAndWritesVictorAndJetNames) {
  EXPECT_EQ(airway_network::AirwayName(*airway_network::ParseAirwayName("j45")), "J45");
  for (const char* word : {"V", "J", "VOR", "V2X", "V0", "DCT", "T245"})
    EXPECT_EQ(airway_network::ParseAirwayName(word), std::nullopt) << word;
}

}  // namespace
