// A part of the bundled 2013 data written again in the formats of X-Plane
// 11 and 12 gives the library it gives in its own formats, file for file.

#include "new_formats.h"

#include <gtest/gtest.h>

#include <sstream>

#include "import.h"
#include "import_output.h"
#include "library/data_cycle.h"

namespace vx::nav {
namespace {

// The Pacific Northwest: some 40 VORs, airways across the box's edges.
constexpr GeoBox kPart{42.0, 49.0, 125.0, 114.0};
constexpr GeoBox kRegion{43.0, 48.0, 124.0, 115.0};

ImportReport Import(const std::filesystem::path& input, const std::filesystem::path& output) {
  Options options;
  options.inputs_ = {input};
  options.output_ = output;
  options.box_ = kRegion;
  options.region_name_ = "box";
  ImportReport report;
  std::ostringstream progress;
  std::string error;
  EXPECT_TRUE(RunImport(options, progress, report, error)) << error;
  return report;
}

TEST(NewFormats, APartOfTheDataGivesTheSameLibraryInTheFormatsOfXPlane11And12) {
  const testing::ScratchFolder old_input("2013-in");
  const testing::ScratchFolder old_output("2013-out");
  testing::WritePart(VX_NAVDATA_DIR, kPart, old_input.Path(), {});
  const ImportReport old_report = Import(old_input.Path(), old_output.Path());
  ASSERT_GT(old_report.vors_kept_, 30);
  ASSERT_GT(old_report.written_.victor_lines_, 100);
  ASSERT_GT(old_report.intersections_, 300);
  const auto expected = testing::LibraryFiles(old_output.Path());

  const testing::FormatVersions versions[] = {
      {1100, 1101, 1100, 1100}, {1150, 1101, 1100, 1100}, {1200, 1200, 1100, 1200}};
  for (const auto& v : versions) {
    const testing::ScratchFolder input("new-in");
    const testing::ScratchFolder output("new-out");
    testing::WritePart(VX_NAVDATA_DIR, kPart, input.Path(), v);
    const ImportReport report = Import(input.Path(), output.Path());
    EXPECT_EQ(testing::LibraryFiles(output.Path()), expected)
        << "nav " << v.nav_ << ", fix " << v.fix_;
    EXPECT_EQ(report.read_.files_[0].version_, v.nav_);
    EXPECT_EQ(report.read_.files_[1].version_, v.fix_);
    EXPECT_EQ(report.read_.files_[3].version_, v.apt_);
    EXPECT_GT(report.one_way_segments_, 10);
    for (const auto& file : report.read_.files_) EXPECT_EQ(file.rows_.unreadable_, 0) << file.kind_;
  }
}

}  // namespace
}  // namespace vx::nav
