// The NASR subscription as vxnav reads it: a part of the bundled 2013 data
// written again in NASR's layout gives the library the 2013 files give.

#include <gtest/gtest.h>

#include <sstream>

#include "import.h"
#include "import_output.h"
#include "library/data_cycle.h"
#include "library/library_files.h"
#include "library/vor_name_record.h"
#include "library/waypoint_record.h"
#include "nasr_layout.h"
#include "new_formats.h"

namespace vx::nav {
namespace {

// The Pacific Northwest: some 40 VORs, airways across the box's edges.
constexpr GeoBox kPart{42.0, 49.0, 125.0, 114.0};
constexpr GeoBox kRegion{43.0, 48.0, 124.0, 115.0};

// Bytes of a record that hold the state, which NASR names and the X-Plane
// data does not.
constexpr std::size_t kVorNameStateAt = 48;
constexpr std::size_t kWaypointStateAt = 98;
constexpr std::size_t kStateWidth = 2;

ImportReport Import(const std::vector<std::filesystem::path>& inputs,
                    const std::filesystem::path& output) {
  Options options;
  options.inputs_ = inputs;
  options.output_ = output;
  options.box_ = kRegion;
  options.region_name_ = "box";
  ImportReport report;
  std::ostringstream progress;
  std::string error;
  EXPECT_TRUE(RunImport(options, progress, report, error)) << error;
  return report;
}

// The library files with each record's state blanked.
std::vector<std::pair<std::string, std::string>> WithoutStates(
    std::vector<std::pair<std::string, std::string>> files) {
  const auto blank = [](std::string& bytes, std::size_t record, std::size_t at) {
    for (std::size_t start = 0; start + record <= bytes.size(); start += record) {
      bytes.replace(start + at, kStateWidth, kStateWidth, ' ');
    }
  };
  for (auto& [name, bytes] : files) {
    if (name == library::kVorNameFileName)
      blank(bytes, library::kVorNameRecordSize, kVorNameStateAt);
    if (name == library::kWaypointFileName) {
      blank(bytes, library::kWaypointRecordSize, kWaypointStateAt);
    }
  }
  return files;
}

class NasrPart : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    xplane_ = new testing::ScratchFolder("xplane");
    nasr_ = new testing::ScratchFolder("nasr");
    testing::WritePart(VX_NAVDATA_DIR, kPart, xplane_->Path(), {});
    testing::WriteNasrPart(VX_NAVDATA_DIR, kPart, nasr_->Path());
  }
  static void TearDownTestSuite() {
    delete xplane_;
    delete nasr_;
  }
  static testing::ScratchFolder* xplane_;
  static testing::ScratchFolder* nasr_;
};
testing::ScratchFolder* NasrPart::xplane_ = nullptr;
testing::ScratchFolder* NasrPart::nasr_ = nullptr;

TEST_F(NasrPart, GivesTheLibraryOfTheSameDataInTheXPlaneFormatsFileForFile) {
  const testing::ScratchFolder xplane_out("xplane-out");
  const ImportReport xplane = Import({xplane_->Path()}, xplane_out.Path());
  ASSERT_GT(xplane.vors_kept_, 30);
  ASSERT_GT(xplane.written_.victor_lines_, 100);
  ASSERT_GT(xplane.written_.jet_entries_, 20);
  ASSERT_GT(xplane.intersections_, 300);

  const testing::ScratchFolder nasr_out("nasr-out");
  const ImportReport nasr = Import({nasr_->Path()}, nasr_out.Path());
  EXPECT_EQ(WithoutStates(testing::LibraryFiles(nasr_out.Path())),
            WithoutStates(testing::LibraryFiles(xplane_out.Path())));
  EXPECT_EQ(nasr.written_.victor_lines_, xplane.written_.victor_lines_);
  EXPECT_EQ(nasr.written_.jet_entries_, xplane.written_.jet_entries_);

  // The states are NASR's own.
  const testing::ImportOutput out(nasr_out.Path());
  EXPECT_NE(out.Waypoint(out.WaypointCount()).state_, "  ");
  const auto cycle = library::DecodeDataCycle(out.File(std::string(library::kDataCycleFileName)));
  ASSERT_TRUE(cycle);
  EXPECT_EQ(cycle->cycle_, "2013.10");
  ASSERT_EQ(cycle->sources_.size(), 4U);
  EXPECT_EQ(cycle->sources_[0].kind_, "nav");
  EXPECT_EQ(cycle->sources_[0].path_, "NAV_BASE.csv");
  EXPECT_EQ(cycle->sources_[0].cycle_, "2013.10");
}

TEST_F(NasrPart, TheSubscriptionZipAsDownloadedGivesWhatItsCsvFilesGive) {
  const testing::ScratchFolder folder_out("folder-out");
  Import({nasr_->Path()}, folder_out.Path());
  const testing::ScratchFolder zip_folder("zip");
  const auto zip = zip_folder.Path() / "28DaySubscription_Effective_2013-09-19.zip";
  testing::WriteSubscriptionZip(nasr_->Path(), zip);
  const testing::ScratchFolder zip_out("zip-out");
  const ImportReport report = Import({zip}, zip_out.Path());
  EXPECT_EQ(testing::LibraryFiles(zip_out.Path()), testing::LibraryFiles(folder_out.Path()));
  ASSERT_FALSE(report.read_.files_.empty());
  EXPECT_EQ(report.read_.files_[0].relative_, "CSV_Data/19_Sep_2013_CSV.zip/NAV_BASE.csv");
}

}  // namespace
}  // namespace vx::nav
