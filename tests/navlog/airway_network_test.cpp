#include "navlog/airway_network.h"

#include <gtest/gtest.h>

#include "library/index_record.h"

namespace {

namespace lib = vx::library;
using navlog::AirwayNetwork;
using navlog::AirwayOfLeg;
using navlog::LegAirway;

constexpr int kX = 6000;  // a route's number of intersection n is 6000 + n

// Index and data bytes of Victor blocks or Jet lines, VOR 1 first.
void AddVictorBlock(navlog::AirwayFiles& f, const std::vector<lib::VictorLink>& links) {
  f.victor_index += *lib::EncodeIndexRecord(static_cast<uint32_t>(f.victor_data.size() + 1));
  for (const lib::VictorLink& link : links) f.victor_data += *lib::EncodeVictorLinkLine(link) + "\r\n";
  f.victor_data += "\r\n";
}

void AddJetLine(navlog::AirwayFiles& f, const std::vector<lib::JetLink>& links) {
  f.jet_index += *lib::EncodeIndexRecord(static_cast<uint32_t>(f.jet_data.size() + 1));
  f.jet_data += *lib::EncodeJetLine(links) + "\r\n";
}

// VOR 1 to VOR 2 on V23 (through intersections 10 and 11) and on V165;
// VOR 2 to 3 on V4 through 12; VOR 1 to 3 on J5 only; VOR 4 on no airway.
navlog::AirwayFiles Files() {
  navlog::AirwayFiles f;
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
      {1, 2, AirwayOfLeg{"V23", 5000}},     // the lowest of two airways
      {2, 1, AirwayOfLeg{"V23", 5000}},
      {2, 3, AirwayOfLeg{"V4", 9000}},
      {3, 2, AirwayOfLeg{"V4", 9000}},
      {1, 3, AirwayOfLeg{"J5", 0}},         // no Victor link: the Jet route
      {3, 1, AirwayOfLeg{"J5", 0}},
      {1, kX + 10, AirwayOfLeg{"V23", 5000}},
      {kX + 10, kX + 11, AirwayOfLeg{"V23", 5000}},
      {kX + 11, 2, AirwayOfLeg{"V23", 5000}},
      {kX + 12, 3, AirwayOfLeg{"V4", 9000}},
      {2, kX + 12, AirwayOfLeg{"V4", 9000}},
      {kX + 10, 3, std::nullopt},           // 10 is not on V4
      {kX + 10, kX + 12, std::nullopt},
      {1, 4, std::nullopt},
      {4, 1, std::nullopt},
      {1, 1501, std::nullopt},              // a waypoint is on no airway here
      {0, 1, std::nullopt},
      {kX + 13, 1, std::nullopt},           // an intersection on no link
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    EXPECT_EQ(LegAirway(network, c.from, c.to), c.airway);
  }
}

TEST(LegAirway, MissingOrCutFilesGiveNoAirwayRatherThanAWrongOne) {
  EXPECT_EQ(LegAirway(AirwayNetwork(navlog::AirwayFiles{}), 1, 2), std::nullopt);
  navlog::AirwayFiles cut = Files();
  // VOR 3's block loses its end line: its links are not trusted, VOR 2's are.
  cut.victor_data.resize(cut.victor_data.size() - 4);
  AirwayNetwork network(cut);
  EXPECT_TRUE(network.VictorLinks(3).empty());
  EXPECT_EQ(LegAirway(network, 3, 2), (AirwayOfLeg{"V4", 9000}));  // from 2's own block
  // An index pointing beyond its data file.
  navlog::AirwayFiles beyond = Files();
  beyond.victor_index.replace(0, 4, *lib::EncodeIndexRecord(100000));
  EXPECT_TRUE(AirwayNetwork(beyond).VictorLinks(1).empty());
}

}  // namespace
