#include "worksheet/rows/worksheet_own.h"

#include <gtest/gtest.h>

namespace {

using worksheet::OwnSection;
using worksheet::PutOwnSection;
using worksheet::WorksheetOwnData;

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(WorksheetOwn, SectionsFollowTheMarksWhichStillReadAsBefore) {
  std::vector<uint8_t> area = worksheet::EncodeWorksheetOwn({3, 7});
  PutOwnSection(area, "NAVL", Bytes("first"));
  PutOwnSection(area, "OTHR", Bytes("kept"));
  PutOwnSection(area, "NAVL", Bytes("second"));
  EXPECT_EQ(OwnSection(area, "NAVL"), Bytes("second"));
  EXPECT_EQ(OwnSection(area, "OTHR"), Bytes("kept"));
  EXPECT_EQ(OwnSection(area, "NONE"), Bytes(""));
  // A reader that knows only the marks reads them as ever.
  WorksheetOwnData marks;
  ASSERT_TRUE(worksheet::DecodeWorksheetOwn(area, marks));
  EXPECT_EQ(marks, (WorksheetOwnData{3, 7}));
  // New marks leave the sections.
  worksheet::PutWorksheetOwnMarks(area, {5, 0});
  ASSERT_TRUE(worksheet::DecodeWorksheetOwn(area, marks));
  EXPECT_EQ(marks, (WorksheetOwnData{5, 0}));
  EXPECT_EQ(OwnSection(area, "OTHR"), Bytes("kept"));
}

TEST(WorksheetOwn, AnAreaNotOursOrCutShortGivesNoSection) {
  std::vector<uint8_t> foreign = Bytes("not ours at all");
  EXPECT_EQ(OwnSection(foreign, "NAVL"), Bytes(""));
  PutOwnSection(foreign, "NAVL", Bytes("x"));  // starts over with the default marks
  WorksheetOwnData marks;
  ASSERT_TRUE(worksheet::DecodeWorksheetOwn(foreign, marks));
  EXPECT_EQ(marks, WorksheetOwnData{});
  EXPECT_EQ(OwnSection(foreign, "NAVL"), Bytes("x"));

  std::vector<uint8_t> cut = worksheet::EncodeWorksheetOwn({});
  PutOwnSection(cut, "NAVL", Bytes("abcdef"));
  cut.pop_back();
  EXPECT_EQ(OwnSection(cut, "NAVL"), Bytes(""));
}

}  // namespace
