#include "worksheet/rows/route_rows.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using worksheet::RouteRows;
using worksheet::RowContent;

RowContent Named(const std::string& name, float navaid = 0) {
  RowContent row;
  row.navaid = navaid;
  row.text[1] = name;
  return row;
}

class RouteRowsTest : public ::testing::Test {
 protected:
  void Fill(std::initializer_list<std::string> names) {
    for (const std::string& n : names) rows_.Insert(rows_.Count() + 1, Named(n));
  }
  std::string Names() const {
    std::string out;
    for (int r = 1; r <= rows_.Count(); ++r) out += (r > 1 ? " " : "") + ws_->RouteText[r][1];
    return out;
  }
  std::unique_ptr<common::WorksheetState> ws_ = std::make_unique<common::WorksheetState>();
  RouteRows rows_{*ws_};
  worksheet::WorksheetOwnData Own() const {
    worksheet::WorksheetOwnData own;
    worksheet::DecodeWorksheetOwn(ws_->WorksheetOwn, own);
    return own;
  }
};

TEST_F(RouteRowsTest, DepartureAndDestinationAreFirstAndLastUnlessMarked) {
  EXPECT_EQ(rows_.Departure(), 0);
  EXPECT_EQ(rows_.Destination(), 0);
  Fill({"A", "B", "C"});
  EXPECT_EQ(rows_.Departure(), 1);
  EXPECT_EQ(rows_.Destination(), 3);
  Fill({"D"});
  EXPECT_EQ(rows_.Destination(), 4);  // the default follows the last row
  rows_.MarkDeparture(2);
  rows_.MarkDestination(3);
  Fill({"E"});
  EXPECT_EQ(rows_.Departure(), 2);
  EXPECT_EQ(rows_.Destination(), 3);  // a mark stays where it was put
}

TEST_F(RouteRowsTest, MarksFollowTheirRowsThroughEdits) {
  Fill({"A", "B", "C", "D"});
  rows_.MarkDeparture(2);    // B
  rows_.MarkDestination(3);  // C
  rows_.Insert(1, Named("X"));
  EXPECT_EQ(Names(), "X A B C D");
  EXPECT_EQ(rows_.Departure(), 3);
  EXPECT_EQ(rows_.Destination(), 4);
  ASSERT_TRUE(rows_.Move(3, 1));  // B down past C
  EXPECT_EQ(Names(), "X A C B D");
  EXPECT_EQ(rows_.Departure(), 4);
  EXPECT_EQ(rows_.Destination(), 3);
  EXPECT_FALSE(rows_.Move(1, -1));
  EXPECT_FALSE(rows_.Move(5, 1));
  rows_.Delete(3);  // the destination row: back to the default
  EXPECT_EQ(Names(), "X A B D");
  EXPECT_EQ(rows_.Departure(), 3);
  EXPECT_EQ(rows_.Destination(), 4);
  EXPECT_EQ(ws_->RouteText[5][1], "");  // the freed row is empty
  EXPECT_EQ(ws_->RouteNavaid[5], 0);
}

TEST_F(RouteRowsTest, HoldsNinetyNineRowsAtMost) {
  for (int i = 0; i < 99; ++i) ASSERT_TRUE(rows_.Insert(1, Named("P")));
  EXPECT_FALSE(rows_.Insert(1, Named("Q")));
  EXPECT_EQ(rows_.Count(), 99);
}

TEST_F(RouteRowsTest, ReplaceBetweenKeepsDepartureDestinationAndTheRowsAround) {
  Fill({"A", "DEP", "OLD1", "OLD2", "DST", "Z"});
  rows_.MarkDeparture(2);
  rows_.MarkDestination(5);
  EXPECT_EQ(rows_.ReplaceBetween({Named("N1"), Named("N2"), Named("N3")}), 3);
  EXPECT_EQ(Names(), "A DEP N1 N2 N3 DST Z");
  EXPECT_EQ(rows_.Departure(), 2);
  EXPECT_EQ(rows_.Destination(), 6);
  EXPECT_EQ(rows_.ReplaceBetween({}), 0);
  EXPECT_EQ(Names(), "A DEP DST Z");
  EXPECT_EQ(rows_.Destination(), 3);
  EXPECT_EQ(ws_->RouteText[5][1], "");
}

TEST_F(RouteRowsTest, ReplaceBetweenCutsAtNinetyNineRowsAndRefusesAReversedRoute) {
  Fill({"DEP", "DST"});
  std::vector<RowContent> many(120, Named("M"));
  EXPECT_EQ(rows_.ReplaceBetween(many), 97);
  EXPECT_EQ(rows_.Count(), 99);
  EXPECT_EQ(ws_->RouteText[99][1], "DST");
  rows_.Clear();
  Fill({"A", "B"});
  rows_.MarkDeparture(2);
  rows_.MarkDestination(1);
  EXPECT_EQ(rows_.ReplaceBetween({Named("N")}), 0);
  EXPECT_EQ(Names(), "A B");
}

TEST_F(RouteRowsTest, NormaliseRepairsWhatAModuleOrADamagedBlockLeft) {
  ws_->RouteCount = 250;
  ws_->WorksheetOwn = worksheet::EncodeWorksheetOwn({3, 120});
  rows_.Reload();
  rows_.Normalise();
  EXPECT_EQ(rows_.Count(), 99);
  EXPECT_EQ(Own().departure_mark, 3);
  EXPECT_EQ(Own().destination_mark, 0);
  ws_->RouteCount = -4;
  ws_->RouteText[1][1] = "stale";
  rows_.Normalise();
  EXPECT_EQ(rows_.Count(), 0);
  EXPECT_EQ(ws_->RouteText[1][1], "");
}

TEST_F(RouteRowsTest, PositionComesFromTheLibraryOrElseFromTheTexts) {
  ws_->LibraryCount[1] = 1;
  ws_->VorIdent[1] = "SEA";
  ws_->VorPos[1] = {47.5F, 122.25F};
  ws_->IntersectionName[2] = "BASER";
  ws_->IntersectionPos[2] = {42.5F, 122.9F};
  RowContent free_point = Named("FARM");
  free_point.text[2] = "-33 30.00";
  free_point.text[3] = "151 15.00";
  rows_.Insert(1, Named("SEA", 1));
  rows_.Insert(2, Named("BASER", 6002));
  rows_.Insert(3, free_point);
  rows_.Insert(4, Named("NOTHING", 0));
  EXPECT_EQ(rows_.Position(1), (common::WorksheetState::Position{47.5F, 122.25F}));
  EXPECT_EQ(rows_.Position(2), (common::WorksheetState::Position{42.5F, 122.9F}));
  EXPECT_FLOAT_EQ(rows_.Position(3)[0], -33.5F);
  EXPECT_FLOAT_EQ(rows_.Position(3)[1], 151.25F);
  EXPECT_EQ(rows_.Position(4), (common::WorksheetState::Position{0, 0}));
}

}  // namespace
