#include "import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "import_output.h"
#include "library/data_cycle.h"
#include "library/library_files.h"
#include "library/record_slice.h"
#include "library/region_file.h"
#include "library/vor_name_record.h"
#include "report.h"

namespace vx::nav {
namespace {

using testing::ImportOutput;

std::filesystem::path SmallData() { return std::filesystem::path(VX_TEST_DATA_DIR) / "small"; }
// Around the hand-made data; ECHO (46 N) lies outside.
constexpr GeoBox kSmallBox{40.0, 45.0, 77.0, 73.0};

Options SmallOptions(const std::filesystem::path& input, const std::filesystem::path& output) {
  Options options;
  options.inputs_ = {input};
  options.output_ = output;
  options.box_ = kSmallBox;
  options.region_name_ = "box";
  return options;
}

ImportReport Import(const Options& options) {
  ImportReport report;
  std::string error;
  std::ostringstream progress;
  EXPECT_TRUE(RunImport(options, progress, report, error)) << error;
  return report;
}

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

class SmallImport : public ::testing::Test {
 protected:
  void SetUp() override { report_ = Import(SmallOptions(SmallData(), output_)); }

  testing::ScratchFolder scratch_{"out"};
  const std::filesystem::path& output_ = scratch_.Path();
  ImportReport report_;
};

TEST_F(SmallImport, NumbersTheRegionsVorsInIdentifierOrderWithTheirDmeFlags) {
  const ImportOutput out(output_);
  ASSERT_EQ(out.VorCount(), 4);
  const std::pair<const char*, bool> expected[] = {
      {"AAA", true},   // VORTAC
      {"BBB", true},   // a DME row stands at the same place
      {"CCC", false},  // its DME row is 30 miles away
      {"DDD", true},   // VOR-DME
  };
  for (long n = 1; n <= 4; ++n) {
    const auto vor = out.Vor(n);
    EXPECT_EQ(vor.ident_, expected[n - 1].first);
    EXPECT_EQ(vor.has_dme_, expected[n - 1].second) << vor.ident_;
  }
  EXPECT_EQ(out.Vor(1).latitude_, 42.0F);
  EXPECT_EQ(out.Vor(1).longitude_, 75.0F);  // west positive
  EXPECT_EQ(out.Vor(1).frequency_, "116.30");
  const auto names = library::DecodeVorNameRecord(library::RecordSlice(
      out.File(std::string(library::kVorNameFileName)), library::kVorNameRecordSize, 1));
  // The kind word is the library's to say (the DME flag), not the name's.
  EXPECT_EQ(Trimmed(names.name_), "ALPHA");
  EXPECT_EQ(Trimmed(names.city_), "ALPHA");
}

TEST_F(SmallImport, VictorBlocksListEveryAirwayWithItsIntersectionsInOrderOfTravel) {
  const ImportOutput out(output_);
  // V9 shares V1's segments; V7 passes an NDB, which is no intersection;
  // V5 names a fix the data does not have.
  EXPECT_EQ(out.DescribeVictor("AAA"),
            (std::vector<std::string>{"BBB V1 6000 FIXAA FIXAB", "DDD V3 3000 FIXAD", "DDD V7 4000",
                                      "BBB V9 6000 FIXAA FIXAB"}));
  // 8000 ft cannot be written; the MEA is raised, never lowered.
  EXPECT_EQ(out.DescribeVictor("BBB"),
            (std::vector<std::string>{"AAA V1 6000 FIXAB FIXAA", "CCC V2 8300 FIXBC",
                                      "AAA V9 6000 FIXAB FIXAA"}));
  // V6 leads to ECHO, outside the region.
  EXPECT_EQ(out.DescribeVictor("CCC"), (std::vector<std::string>{"BBB V2 8300 FIXBC"}));
  EXPECT_EQ(out.DescribeVictor("DDD"),
            (std::vector<std::string>{"AAA V3 3000 FIXAD", "AAA V7 4000"}));
}

TEST_F(SmallImport, JetLinesListRoutesAndLeaveOutNumbersThatCannotBeWritten) {
  const ImportOutput out(output_);
  EXPECT_EQ(out.DescribeJet("AAA"), (std::vector<std::string>{"CCC J10"}));  // J32 left out
  EXPECT_EQ(out.DescribeJet("CCC"), (std::vector<std::string>{"AAA J10"}));
  EXPECT_TRUE(out.DescribeJet("BBB").empty());
  EXPECT_TRUE(out.DescribeJet("DDD").empty());
  EXPECT_EQ(report_.jet_.unwritable_, 2);
}

TEST_F(SmallImport, EveryVorHasAnIndexRecordAndBlocksAreBackToBack) {
  const ImportOutput out(output_);
  EXPECT_EQ(out.File(std::string(library::kVictorIndexFileName)).size(), 4U * 4);
  EXPECT_EQ(out.File(std::string(library::kJetIndexFileName)).size(), 4U * 4);
  const auto& victor = out.File(std::string(library::kVictorDataFileName));
  // Four blocks, each closed by an empty line.
  EXPECT_EQ(victor.substr(victor.size() - 2), "\r\n");
  std::size_t end_lines = 0;
  for (std::size_t at = 0; (at = victor.find("\r\n\r\n", at)) != std::string::npos; at += 2) {
    ++end_lines;
  }
  EXPECT_EQ(end_lines, 4U);
  EXPECT_EQ(out.File(std::string(library::kJetDataFileName)).size(), 4U + 4U + 2 * 4);
}

TEST_F(SmallImport, IntersectionsAreNumberedInNameOrder) {
  const ImportOutput out(output_);
  const char* names[] = {"FIXAA", "FIXAB", "FIXAD", "FIXBC", "FIXCE", "FIXOU"};
  ASSERT_EQ(out.IntersectionCount(), 6);
  for (long n = 1; n <= 6; ++n) EXPECT_EQ(out.Intersection(n).name_, names[n - 1]);
  EXPECT_EQ(out.Intersection(4).latitude_, 42.5F);
  EXPECT_EQ(out.Intersection(4).longitude_, 74.0F);
}

TEST_F(SmallImport, WaypointsAreAirportsByImportanceThenNdbs) {
  const ImportOutput out(output_);
  const std::pair<const char*, const char*> expected[] = {
      {"BRAVO IN BBB", "BBB"},                           // longest runway among public airports
      {"ALPHA RE AAA", "AAA"}, {"LONG PRI Y99", "Y99"},  // longer runway but a private code
      {"LAKE SEA S01", "S01"}, {"HOSPITAL H01", "H01"}, {"OSCAR     /N", "NB "},  // on an airway
      {"NOVEMBER  /N", "NA "},
  };
  ASSERT_EQ(out.WaypointCount(), 7);  // the closed field and the one without runways left out
  for (long i = 1; i <= 7; ++i) {
    const auto waypoint = out.Waypoint(i);
    EXPECT_EQ(waypoint.name_, expected[i - 1].first);
    EXPECT_EQ(waypoint.ident_, expected[i - 1].second);
  }
  const auto bravo = out.Waypoint(1);
  EXPECT_EQ(bravo.kind_, library::WaypointKind::kAirport);
  EXPECT_EQ(Trimmed(bravo.full_ident_), "KBBB");
  EXPECT_EQ(Trimmed(bravo.long_name_), "BRAVO INTERNATIONAL");
  EXPECT_NEAR(bravo.latitude_, 42.05, 1e-5);  // mean of the runway ends
  EXPECT_NEAR(bravo.longitude_, 74.15, 1e-5);
  EXPECT_EQ(Trimmed(out.Waypoint(7).frequency_), "396");
}

TEST_F(SmallImport, WritesAnEmptyUserFileAndTheDiskMarkers) {
  const ImportOutput out(output_);
  EXPECT_TRUE(out.File(std::string(library::kUserWaypointFileName)).empty());
  EXPECT_NE(out.File(std::string(library::kDisk3MarkerFileName)).find("not a program"),
            std::string::npos);
}

TEST_F(SmallImport, ReportsWhatWasLeftOut) {
  EXPECT_EQ(report_.vors_in_region_, 4);
  EXPECT_EQ(report_.airway_segments_, 14);  // the T route is not imported
  EXPECT_EQ(report_.unresolved_segments_, 1);
  EXPECT_EQ(report_.unresolved_names_, std::vector<std::string>{"NOPEX"});
  EXPECT_EQ(report_.victor_.to_outside_, 1);
  EXPECT_EQ(report_.victor_.mea_raised_, 2);
  EXPECT_EQ(report_.victor_.cut_, 0);
  EXPECT_EQ(report_.closed_airports_, 1);
}

// The same data in another row order must give the same bytes.
void CopyReversed(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::create_directories(to);
  for (const auto& entry : std::filesystem::directory_iterator(from)) {
    std::istringstream in(ImportOutput::ReadFile(entry.path()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Keep the two header rows and the end row; apt.dat rows belong to their
    // airport, so only the others are turned round.
    if (entry.path().filename() != "apt.dat" && lines.size() > 3) {
      std::reverse(lines.begin() + 2, lines.end() - 1);
    }
    std::ofstream out(to / entry.path().filename(), std::ios::binary);
    for (const auto& line : lines) out << line << "\n";
  }
}

TEST(ImportDeterminism, SameDataGivesTheSameBytesWhateverTheRowOrder) {
  const testing::ScratchFolder first("1");
  const testing::ScratchFolder second("2");
  const testing::ScratchFolder reversed_input("reversed-input");
  const testing::ScratchFolder third("3");
  CopyReversed(SmallData(), reversed_input.Path());
  Import(SmallOptions(SmallData(), first.Path()));
  Import(SmallOptions(SmallData(), second.Path()));
  Import(SmallOptions(reversed_input.Path(), third.Path()));
  const auto bytes = testing::AllFiles(first.Path());
  EXPECT_EQ(bytes.size(), 12U);  // the library, its regions, the airway files, the data cycle
  EXPECT_EQ(bytes, testing::AllFiles(second.Path()));
  EXPECT_EQ(bytes, testing::AllFiles(third.Path()));
}

TEST(ImportErrors, NamesAMissingInputFileAndWritesNothing) {
  const testing::ScratchFolder input_folder("in");
  const testing::ScratchFolder output_folder("out");
  const auto& input = input_folder.Path();
  const auto& output = output_folder.Path();
  std::filesystem::copy_file(SmallData() / "nav.dat", input / "nav.dat");
  ImportReport report;
  std::string error;
  std::ostringstream progress;
  EXPECT_FALSE(RunImport(SmallOptions(input, output), progress, report, error));
  EXPECT_NE(error.find("fix.dat"), std::string::npos) << error;
  EXPECT_TRUE(std::filesystem::is_empty(output));

  EXPECT_FALSE(RunImport(SmallOptions(input / "nowhere", output), progress, report, error));
  EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
}

// A file the importer cannot take whole is refused: the run names the file
// and the cause, and the library already in the output stays as it was.
TEST(ImportErrors, RefusesAnUnknownVersionOrMostlyUnreadableRowsAndKeepsTheOldLibrary) {
  const struct {
    const char* file;
    std::string text;
    std::vector<std::string> said;
  } cases[] = {
      {"nav.dat",
       "I\n1300 Version - data cycle 2510\n3 42.0 -75.0 1 11630 130 0 AAA ALPHA\n99\n",
       {"nav.dat", "version 1300", "810, 1100, 1150, 1200"}},
      {"awy.dat", "I\n1101 Version\n99\n", {"awy.dat", "version 1101", "640, 1100"}},
      {"apt.dat", "1 500 0 0 KAAA Alpha\n", {"apt.dat", "no format version"}},
      // Rows of fix.dat 1101 under a 600 version row: the columns do not fit.
      {"fix.dat",
       "I\n600 Version\n 42.0 -074.7 FIXAA ENRT K6 4530263\n 42.0 -074.3 FIXAB ENRT K6 "
       "4530263\n 42.5 -074.0 FIXBC ENRT K6 4530263\n99\n",
       {"fix.dat", "3 unreadable rows against 0 read", "lines 3, 4, 5", "likely cause",
        "fix.dat 600"}},
      {"nav.dat",
       "I\n810 Version\n4 42.1 -75.1 100 10950 18 0.0 IAAA ALPHA ILS\n99\n",
       {"nav.dat", "no usable row"}},
      // Rows of nav.dat 1100 under an 810 version row.
      {"nav.dat",
       "I\n810 Version\n3 47.4 -122.3 354 11680 130 19.0 SEA ENRT K1 SEATTLE VORTAC\n"
       "3 45.4 -122.9 100 11700 130 19.0 UBG ENRT K1 NEWBERG VOR/DME\n99\n",
       {"nav.dat", "2 unreadable rows against 0 read", "lines 3, 4", "nav.dat 810"}},
  };
  for (const auto& c : cases) {
    const testing::ScratchFolder input_folder("in");
    const testing::ScratchFolder output_folder("out");
    const auto& input = input_folder.Path();
    for (const char* name : {"nav.dat", "fix.dat", "awy.dat", "apt.dat"}) {
      std::filesystem::copy_file(SmallData() / name, input / name);
    }
    Import(SmallOptions(SmallData(), output_folder.Path()));
    const auto before = testing::AllFiles(output_folder.Path());
    std::ofstream(input / c.file, std::ios::binary | std::ios::trunc) << c.text;
    ImportReport report;
    std::string error;
    std::ostringstream progress;
    EXPECT_FALSE(RunImport(SmallOptions(input, output_folder.Path()), progress, report, error));
    for (const auto& words : c.said) EXPECT_NE(error.find(words), std::string::npos) << error;
    EXPECT_EQ(testing::AllFiles(output_folder.Path()), before) << c.file;
  }
}

TEST(ImportErrors, ReportsADamagedCompressedFile) {
  const testing::ScratchFolder input_folder("in");
  const testing::ScratchFolder output_folder("out");
  const auto& input = input_folder.Path();
  for (const char* name : {"nav.dat", "fix.dat", "awy.dat", "apt.dat"}) {
    std::filesystem::copy_file(SmallData() / name, input / name);
  }
  std::filesystem::remove(input / "fix.dat");
  // The start of a gzip stream and nothing after it.
  std::ofstream(input / "fix.dat.gz", std::ios::binary) << std::string("\x1f\x8b\x08\x00", 4);
  ImportReport report;
  std::string error;
  std::ostringstream progress;
  EXPECT_FALSE(RunImport(SmallOptions(input, output_folder.Path()), progress, report, error));
  EXPECT_NE(error.find("fix.dat.gz"), std::string::npos) << error;
}

}  // namespace
}  // namespace vx::nav

namespace vx::nav {
namespace {

// An import that has run for a while draws the file being read and how far,
// redrawn in place, and leaves the line erased.
TEST(ImportProgress, OnATerminalTheLineShowsAFileAndPercentAndIsErasedAtTheEnd) {
  testing::ScratchFolder scratch("out");
  std::ostringstream terminal;
  ProgressLine line(terminal, true, ProgressLine::Clock::now() - ProgressLine::kDelay);
  ImportReport report;
  std::string error;
  std::ostringstream stages;
  ASSERT_TRUE(RunImport(SmallOptions(SmallData(), scratch.Path()), stages, report, error, &line))
      << error;
  const std::string drawn = terminal.str();
  EXPECT_NE(drawn.find("vxnav: reading "), std::string::npos) << drawn;
  EXPECT_NE(drawn.find(".dat  100%"), std::string::npos) << drawn;
  EXPECT_EQ(drawn.substr(drawn.size() - 4), "\r\033[K");  // erased
}

}  // namespace
}  // namespace vx::nav

namespace vx::nav {
namespace {

// The small data again, in the formats of X-Plane 12 (nav 1200, fix 1200,
// awy 1100, apt 1200), with what those formats add: terminal-area and
// region columns, row codes the importer passes over, a fix of one
// identifier in two regions and one of a terminal area, one-way segments,
// metadata rows, a TACAN (a row 3 of X-Plane 11 and 12, where the 2013 data
// had a DME row: a civil VOR receiver cannot use it). None of it changes
// the library.
std::filesystem::path Xp12Data() { return std::filesystem::path(VX_TEST_DATA_DIR) / "small-xp12"; }

TEST(ImportFormats, TheSmallDataInTheFormatsOfXPlane12GivesTheSameLibrary) {
  const testing::ScratchFolder old_formats("2013");
  const testing::ScratchFolder new_formats("xp12");
  Import(SmallOptions(SmallData(), old_formats.Path()));
  const ImportReport report = Import(SmallOptions(Xp12Data(), new_formats.Path()));
  EXPECT_EQ(testing::LibraryFiles(new_formats.Path()), testing::LibraryFiles(old_formats.Path()));
  // Only the later formats give regions: each point's is kept beside the
  // library, the 2013 data's are blank.
  const std::string old_regions =
      ImportOutput::ReadFile(old_formats.Path() / library::kRegionFileName);
  const std::string regions = ImportOutput::ReadFile(new_formats.Path() / library::kRegionFileName);
  ASSERT_EQ(regions.size(), library::kRegionRecords * library::kRegionRecordSize);
  EXPECT_EQ(old_regions, std::string(regions.size(), ' '));
  for (int vor = 1; vor <= 4; ++vor) EXPECT_EQ(library::RegionOfRecord(regions, vor), "K6") << vor;
  EXPECT_EQ(library::RegionOfRecord(regions, 5), "");  // no fifth VOR
  const ImportOutput out(new_formats.Path());
  for (int n = 1; n <= 7; ++n) {
    const auto waypoint = out.Waypoint(n);
    // KAAA gives its region; the other airports of the fixture none.
    const std::string expected =
        Trimmed(waypoint.full_ident_) == "KAAA" || waypoint.name_.find('/') != std::string::npos
            ? "K6"
            : "";
    EXPECT_EQ(library::RegionOfRecord(regions, library::kFirstWaypointNumber + n - 1), expected)
        << waypoint.name_;
  }
  EXPECT_EQ(library::RegionOfRecord(regions, library::kFirstIntersectionRegionRecord), "K6");

  ASSERT_EQ(report.read_.files_.size(), 4U);
  const std::pair<const char*, int> versions[] = {
      {"nav.dat", 1200}, {"fix.dat", 1200}, {"awy.dat", 1100}, {"apt.dat", 1200}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(report.read_.files_[i].relative_, versions[i].first);
    EXPECT_EQ(report.read_.files_[i].version_, versions[i].second);
    EXPECT_EQ(report.read_.files_[i].cycle_, "2025.10");
    EXPECT_EQ(report.read_.files_[i].rows_.unreadable_, 0) << versions[i].first;
  }
  EXPECT_EQ(report.one_way_segments_, 3);  // two of V1-V9 and J32
  EXPECT_EQ(report.read_.segments_without_ends_, 1);
  EXPECT_EQ(report.read_.missing_ends_, std::vector<std::string>{"NOPEX K6 fix"});
  std::ostringstream printed;
  PrintReport(report, printed);
  EXPECT_NE(printed.str().find("nav file:          nav.dat, version 1200, data cycle 2025.10"),
            std::string::npos)
      << printed.str();
}

// apt.dat 1100 and 1200 may give an airport's own point; it stands before
// the mean of the runway ends.
TEST(ImportFormats, AnAirportDatumIsItsPosition) {
  const testing::ScratchFolder input("in");
  const testing::ScratchFolder output("out");
  std::filesystem::copy(Xp12Data(), input.Path());
  std::string apt = ImportOutput::ReadFile(input.Path() / "apt.dat");
  const std::string bravo = "KBBB Bravo International\n";
  apt.insert(apt.find(bravo) + bravo.size(),
             "1302 datum_lat 42.07000000\n1302 datum_lon -074.12000000\n");
  std::ofstream(input.Path() / "apt.dat", std::ios::binary | std::ios::trunc) << apt;
  Import(SmallOptions(input.Path(), output.Path()));
  const auto bravo_record = ImportOutput(output.Path()).Waypoint(1);
  EXPECT_EQ(Trimmed(bravo_record.full_ident_), "KBBB");
  EXPECT_NEAR(bravo_record.latitude_, 42.07, 1e-5);
  EXPECT_NEAR(bravo_record.longitude_, 74.12, 1e-5);
}

}  // namespace
}  // namespace vx::nav

namespace vx::nav {
namespace {

void Place(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::create_directories(to.parent_path());
  std::filesystem::copy_file(from, to);
}

// An X-Plane 12 folder: the cycle a pilot installed in Custom Data/ is taken
// before the default data, and the global airports before the default
// apt.dat. The files not to be taken would fail the import.
TEST(ImportInstallation, TakesCustomDataBeforeTheDefaultDataFileByFile) {
  const testing::ScratchFolder installation("X-Plane 12");
  const testing::ScratchFolder output("out");
  const testing::ScratchFolder expected("expected");
  const auto& root = installation.Path();
  const std::string unknown = "I\n1300 Version - data cycle 2001\n99\n";
  Place(Xp12Data() / "nav.dat", root / "Custom Data/earth_nav.dat");
  std::filesystem::create_directories(root / "Resources/default data");
  std::ofstream(root / "Resources/default data/earth_nav.dat") << unknown;
  Place(Xp12Data() / "fix.dat", root / "Resources/default data/earth_fix.dat");
  Place(Xp12Data() / "awy.dat", root / "Resources/default data/earth_awy.dat");
  Place(Xp12Data() / "apt.dat", root / "Global Scenery/Global Airports/Earth nav data/apt.dat");
  const auto default_apt = root / "Resources/default scenery/default apt dat/Earth nav data";
  std::filesystem::create_directories(default_apt);
  std::ofstream(default_apt / "apt.dat") << unknown;

  const ImportReport report = Import(SmallOptions(root, output.Path()));
  Import(SmallOptions(SmallData(), expected.Path()));
  EXPECT_EQ(testing::LibraryFiles(output.Path()), testing::LibraryFiles(expected.Path()));
  std::vector<std::string> taken;
  for (const auto& file : report.read_.files_) taken.push_back(file.relative_);
  EXPECT_EQ(taken, (std::vector<std::string>{
                       "Custom Data/earth_nav.dat", "Resources/default data/earth_fix.dat",
                       "Resources/default data/earth_awy.dat",
                       "Global Scenery/Global Airports/Earth nav data/apt.dat"}));
  const auto cycle =
      library::DecodeDataCycle(ImportOutput::ReadFile(output.Path() / library::kDataCycleFileName));
  ASSERT_TRUE(cycle);
  EXPECT_EQ(cycle->cycle_, "2025.10");
  ASSERT_EQ(cycle->sources_.size(), 4U);
  EXPECT_EQ(cycle->sources_[0].path_, "Custom Data/earth_nav.dat");
  EXPECT_EQ(cycle->sources_[0].version_, 1200);
  EXPECT_EQ(cycle->files_.size(), 11U);
}

}  // namespace
}  // namespace vx::nav
