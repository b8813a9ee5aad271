// G on the route screen, as a pilot uses it.
#include <gtest/gtest.h>

#include "worksheet_fixture.h"

namespace {

using testing_support::Row;

class GpxScreenTest : public worksheet_testing::WorksheetFixture {};

TEST_F(GpxScreenTest, ExportThenImportByDosFileName) {
  RunScreens("AKSEA{Enter}ABTG{Enter}AKSFO{Enter}GE");
  EXPECT_NE(Row(*machine_, 25).find("G GPX"), std::string::npos);
  EXPECT_EQ(Row(*machine_, 24), "GPX file to write:");
  RunScreens("GED:ROUTE.GPX{Enter}");
  EXPECT_EQ(Row(*machine_, 24), "Route written to D:ROUTE.GPX: 3 points");
  std::string written = dir_.Read("data/route.gpx");
  EXPECT_NE(written.find("<cmt>BTG</cmt>"), std::string::npos) << written;

  // Asked before the file and the rows are replaced; N keeps them.
  RunScreens("GED:ROUTE.GPX{Enter}");
  EXPECT_EQ(Row(*machine_, 24), "Replace D:ROUTE.GPX (Y/N)?");
  RunScreens("{Del}GID:ROUTE.GPX{Enter}");
  EXPECT_EQ(Row(*machine_, 24), "Replace the 2 rows with the file's (Y/N)?");
  RunScreens("GID:ROUTE.GPX{Enter}N");
  EXPECT_EQ(RowNames(), "BATTLE GRO BTG SAN FRANC SFO");
  RunScreens("GID:ROUTE.GPX{Enter}Y");
  EXPECT_EQ(RowNames(), "SEATTLE-T SEA BATTLE GRO BTG SAN FRANC SFO");
  EXPECT_EQ(Row(*machine_, 24), "D:ROUTE.GPX: 3 points from its route");
  // U takes the import back.
  RunScreens("{Del}GID:ROUTE.GPX{Enter}YU");
  EXPECT_EQ(RowNames(), "BATTLE GRO BTG SAN FRANC SFO");
}

TEST_F(GpxScreenTest, AFileThatCannotBeReadOrWrittenIsSaidSo) {
  dir_.Write("bad.gpx", "<gpx>\n<wpt lat=\"91\" lon=\"0\"/>\n</gpx>\n");
  const auto before_files = std::distance(std::filesystem::directory_iterator(dir_.path()), {});
  RunScreens("AKSEA{Enter}GIBAD.GPX{Enter}Y");
  EXPECT_EQ(Row(*machine_, 24), "BAD.GPX, line 2: lat 91 is outside -90..90");
  EXPECT_EQ(RowNames(), "SEATTLE-T SEA");
  RunScreens("GINONE.GPX{Enter}");
  EXPECT_EQ(Row(*machine_, 24), "Cannot read NONE.GPX");
  // A folder that is not there, and a drive that is not ready.
  RunScreens("GENOWHERE\\ROUTE.GPX{Enter}");
  EXPECT_EQ(Row(*machine_, 24), "Cannot write NOWHERE\\ROUTE.GPX");
  RunScreens("GEQ:ROUTE.GPX{Enter}");
  EXPECT_EQ(Row(*machine_, 24), "Cannot write Q:ROUTE.GPX");
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "nowhere"));
  // Names DOS refuses: wildcards and other characters it keeps for itself,
  // and device names with or without an extension. No host file is made.
  for (std::string name : {"E*?.GPX", "A|B.GPX", "A<B", "CON", "CON.GPX", "LPT1.TXT", "NUL"}) {
    RunScreens("GE" + name + "{Enter}");
    EXPECT_EQ(Row(*machine_, 24), "Cannot write " + name) << name;
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), before_files);
  // Esc at either question leaves everything as it was.
  RunScreens("G{Esc}GE{Esc}GI{Esc}");
  EXPECT_EQ(RowNames(), "SEATTLE-T SEA");
}

}  // namespace
