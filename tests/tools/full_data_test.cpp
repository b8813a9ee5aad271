// The bundled US data, imported as the repository's library is built.

#include <gtest/gtest.h>

#include <sstream>

#include "import.h"
#include "import_output.h"
#include "library/library_files.h"
#include "library/pair_number.h"

namespace vx::nav {
namespace {

using testing::ImportOutput;

class UsImport : public ::testing::Test {
 protected:
  void SetUp() override {
    Options options;
    options.inputs_ = {VX_NAVDATA_DIR};
    options.output_ = output_;
    options.box_ = kUsBox;
    options.region_name_ = "us";
    std::ostringstream progress;
    std::string error;
    ASSERT_TRUE(RunImport(options, progress, report_, error)) << error;
  }

  testing::ScratchFolder scratch_{"out"};
  const std::filesystem::path& output_ = scratch_.Path();
  ImportReport report_;
};

TEST_F(UsImport, FitsTheCapacitiesAndEveryAirwayFileDecodesBack) {
  const ImportOutput out(output_);
  const long vors = out.VorCount();
  EXPECT_EQ(report_.vors_in_region_, 1067);
  EXPECT_GE(vors, 1000);
  EXPECT_LE(vors, library::kVorCapacity);
  EXPECT_EQ(out.WaypointCount(), library::kWaypointCapacity);
  EXPECT_LE(out.IntersectionCount(), library::kIntersectionCapacity);
  EXPECT_GT(report_.intersections_, 3900);
  EXPECT_EQ(out.File(std::string(library::kVictorIndexFileName)).size(),
            static_cast<std::size_t>(vors) * 4);
  EXPECT_EQ(out.File(std::string(library::kJetIndexFileName)).size(),
            static_cast<std::size_t>(vors) * 4);

  long victor_links = 0;
  long jet_links = 0;
  for (long n = 1; n <= vors; ++n) {
    const auto block = out.VictorBlock(n);
    ASSERT_LE(block.size(), static_cast<std::size_t>(library::kMaxLinksPerVor)) << n;
    for (const auto& link : block) {
      ASSERT_GE(link.vor_, 1) << n;
      ASSERT_LE(link.vor_, vors) << n;
      ASSERT_NE(link.vor_, n);
      ASSERT_GE(std::abs(out.Vor(link.vor_).latitude_), 1.0F);  // a real VOR, not blank
      ASSERT_GE(link.airway_, 1);
      ASSERT_GT(link.mea_, 0);
      for (int fix : link.intersections_) {
        ASSERT_GE(fix, 1);
        ASSERT_LE(fix, out.IntersectionCount());
        ASSERT_NE(out.Intersection(fix).name_, "     ");
      }
    }
    victor_links += static_cast<long>(block.size());
    const auto jet = out.JetLine(n);
    ASSERT_LE(jet.size(), static_cast<std::size_t>(library::kMaxLinksPerVor)) << n;
    for (const auto& link : jet) {
      ASSERT_GE(link.vor_, 1);
      ASSERT_LE(link.vor_, vors);
      ASSERT_GE(link.route_, 1);
    }
    jet_links += static_cast<long>(jet.size());
  }
  EXPECT_EQ(victor_links, report_.written_.victor_lines_);
  EXPECT_EQ(jet_links, report_.written_.jet_entries_);
  EXPECT_GT(victor_links, 5000);
  EXPECT_GT(jet_links, 2000);
}

// The library committed in data/ is what this import builds.
TEST_F(UsImport, MatchesTheBundledLibrary) {
  const auto bundled = std::filesystem::path(VX_NAVDATA_DIR).parent_path();
  for (const auto& [name, bytes] : testing::AllFiles(output_)) {
    EXPECT_TRUE(ImportOutput::ReadFile(bundled / name) == bytes)
        << name << " differs: run scripts/build-library.sh";
  }
}

}  // namespace
}  // namespace vx::nav
