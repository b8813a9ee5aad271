// Screenshots: named by when they were taken, never over another file, and a
// failure said as one.
#include "pc/host/screenshot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "pc/host/png_file.h"
#include "support/test_machine.h"

namespace {

using pc::host::Image;
using pc::host::Screenshots;

TEST(ScreenshotName, SaysWhenItWasTaken) {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 24;
  t.tm_hour = 14;
  t.tm_min = 15;
  t.tm_sec = 2;
  EXPECT_EQ(pc::host::ScreenshotName(t, 1), "screen-20261224-141502.png");
  EXPECT_EQ(pc::host::ScreenshotName(t, 3), "screen-20261224-141502-3.png");
}

// Runs in a folder of its own as the working folder.
class ScreenshotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    before_ = std::filesystem::current_path();
    std::filesystem::create_directory(dir_.path() / "work");
    std::filesystem::current_path(dir_.path() / "work");
  }
  void TearDown() override { std::filesystem::current_path(before_); }

  testing_support::TempDir dir_;
  std::filesystem::path before_;
};

TEST_F(ScreenshotsTest, SavesThePictureWithoutOverwritingAndReportsEachOnce) {
  Image picture(4, 3);
  picture.Set(1, 2, 0xFF8000);
  Screenshots shots;
  std::optional<std::string> first = shots.Save(picture);
  std::optional<std::string> second = shots.Save(picture);
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  for (const std::string& name : {*first, *second}) {
    std::optional<Image> read = pc::host::DecodePng(dir_.Read("work/" + name));
    ASSERT_TRUE(read) << name;
    EXPECT_EQ(read->rgb, picture.rgb);
  }
  std::ostringstream report;
  shots.Report(report);
  EXPECT_EQ(report.str(),
            "Screenshot saved as " + *first + ".\nScreenshot saved as " + *second + ".\n");
  std::ostringstream again;
  shots.Report(again);
  EXPECT_EQ(again.str(), "");
}

TEST_F(ScreenshotsTest, AFolderThatCannotTakeItIsReportedAsAFailure) {
  // The working folder is gone: nothing can be created in it, even as root.
  std::filesystem::remove(dir_.path() / "work");
  Screenshots shots;
  EXPECT_EQ(shots.Save(Image(2, 2)), std::nullopt);
  EXPECT_NE(shots.LastNote().find("could not be saved"), std::string::npos) << shots.LastNote();
  std::ostringstream report;
  shots.Report(report);
  EXPECT_EQ(report.str(), shots.LastNote() + "\n");
}

}  // namespace
