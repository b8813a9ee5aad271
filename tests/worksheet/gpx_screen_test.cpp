// G on the route screen, as a pilot uses it.
#include <gtest/gtest.h>

#include "worksheet_fixture.h"

namespace {

using testing_support::Row;

class GpxScreenTest : public worksheet_testing::WorksheetFixture {};

TEST_F(GpxScreenTest, ExportThenImportByDosFileName) {
  RunScreens("AKSEA{Enter}ABTG{Enter}AKSFO{Enter}GE");
  EXPECT_NE(Row(*machine_, 25).find("G File "), std::string::npos);
  EXPECT_EQ(Row(*machine_, 24), "File to write (.gpx .fms .fpl .pln):");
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

// A host path typed into the dialog: which names it takes, and where host
// paths go instead.
TEST_F(GpxScreenTest, AHostPathSaysTheDialogTakesDosNames) {
  const std::string kNote =
      "G takes DOS names (D:\\ROUTES\\SEA.GPX); a host path: vxrt import/export PATH";
  dir_.Write("tmp/r.gpx", "<gpx/>\n");
  RunScreens("AKSEA{Enter}GI/tmp/r.gpx{Enter}");
  EXPECT_EQ(Row(*machine_, 24), kNote);
  RunScreens("GE./r.gpx{Enter}");
  EXPECT_EQ(Row(*machine_, 24), kNote);
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "r.gpx"));
  EXPECT_EQ(RowNames(), "SEATTLE-T SEA");
}

TEST_F(GpxScreenTest, AFileThatCannotBeReadOrWrittenIsSaidSo) {
  dir_.Write("bad.gpx", "<gpx>\n<wpt lat=\"91\" lon=\"0\"/>\n</gpx>\n");
  RunScreens("AKSEA{Enter}GIBAD.GPX{Enter}Y");
  EXPECT_EQ(Row(*machine_, 24), "BAD.GPX, line 2: lat 91 is outside -90..90");
  EXPECT_EQ(RowNames(), "SEATTLE-T SEA");
  RunScreens("GINONE.GPX{Enter}");
  EXPECT_EQ(Row(*machine_, 24), "Cannot read NONE.GPX");
  // Larger than any route file: refused before it is read.
  dir_.Write("huge.gpx", std::string(17 * 1024 * 1024, ' '));
  RunScreens("GIHUGE.GPX{Enter}");
  EXPECT_EQ(Row(*machine_, 24),
            "HUGE.GPX: 17 MB is more than any route file holds (16 MB at most)");
  // A folder that is not there, and a drive that is not ready.
  RunScreens("GENOWHERE\\ROUTE.GPX{Enter}");
  EXPECT_EQ(Row(*machine_, 24), "Cannot write NOWHERE\\ROUTE.GPX: its folder is not there");
  RunScreens("GEQ:ROUTE.GPX{Enter}");
  EXPECT_EQ(Row(*machine_, 24), "Cannot write Q:ROUTE.GPX: drive Q: is not ready");
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "nowhere"));
  // Names DOS refuses: wildcards and other characters it keeps for itself,
  // and device names (whatever the extension). No host file is made.
  const auto before_files = std::distance(std::filesystem::directory_iterator(dir_.path()), {});
  for (std::string name : {"E*?.GPX", "A|B.GPX", "A<B.GPX", "CON.GPX", "LPT1.GPX", "NUL.GPX"}) {
    RunScreens("GE" + name + "{Enter}");
    EXPECT_EQ(Row(*machine_, 24), "Cannot write " + name) << name;
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), before_files);
  // Esc at either question leaves everything as it was.
  RunScreens("G{Esc}GE{Esc}GI{Esc}");
  EXPECT_EQ(RowNames(), "SEATTLE-T SEA");
}

}  // namespace

namespace {

// The extension of the name chooses the format; one the worksheet does not
// know is refused before anything is written or read.
TEST_F(GpxScreenTest, TheFileNameChoosesTheFormat) {
  RunScreens("AKSEA{Enter}ABTG{Enter}GEPLAN.FMS{Enter}");
  EXPECT_EQ(Row(*machine_, 24), "Route written to PLAN.FMS: 2 points");
  EXPECT_EQ(dir_.Read("plan.fms").substr(0, 2), "I\n");
  RunScreens("{Del}GIPLAN.FMS{Enter}Y");
  EXPECT_EQ(RowNames(), "SEATTLE-T SEA BATTLE GRO BTG");
  EXPECT_EQ(Row(*machine_, 24), "PLAN.FMS: 2 points from its X-Plane plan");
  RunScreens("GEPLAN.KML{Enter}");
  EXPECT_EQ(Row(*machine_, 24),
            "PLAN.KML: not a route file this program knows (.gpx .fms .fpl .pln)");
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "plan.kml"));
}

}  // namespace
