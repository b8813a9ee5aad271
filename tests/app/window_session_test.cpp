// A whole session in the window, on SDL's offscreen driver: the worksheet,
// the planner with its graphic route display and the LORAN programmer
// chained, with the screenshot key at each screen. Each screenshot is the window's own drawing read
// back from its renderer; unscaled, it must equal the picture a headless run of the same keys
// dumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "bundled_library.h"
#include "pc/host/png_file.h"
#include "pc/host/window_frame.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

using pc::host::Image;
using testing_support::BinFolder;
using testing_support::RunProgram;
using testing_support::TempDir;

// Never waits for ever on a window whose script ran out.
constexpr char kTimeout[] = "/usr/bin/timeout";
constexpr char kLimitSeconds[] = "120";

struct Step {
  const char* keys;  // typed before the screenshot
  const char* screen;
};
// From the worksheet into the planner's selection list, its graphic route
// display and back, to the worksheet, into the LORAN programmer.
constexpr Step kSteps[] = {{"", "worksheet"},
                           {"I", "planner"},
                           {"{Wait 40}GRVA", "graphic route display"},
                           {"{Esc}", "planner again"},
                           {"W", "worksheet again"},
                           {"L", "LORAN"}};
constexpr char kLeave[] = "{Esc}{Esc}Y";

// A working folder with the bundled library and a route from Seattle to San
// Francisco on the worksheet; every run starts from one of its own.
void Prepare(const TempDir& dir) {
  app_testing::UseBundledLibrary(dir);
  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir.Str()).exit_code, 0);
  // An EGA: the chart in 640 x 350.
  ASSERT_EQ(RunProgram("vxrt", {"set", "adapter=2"}, dir.Str()).exit_code, 0);
}

class WindowSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Prepare(dir_);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Drawing in memory needs no GL: SDL would load the system's GL libraries
    // to try, and what they keep shows as leaks in a sanitizer build.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  }

  // The screenshots in the order they were taken.
  std::vector<std::filesystem::path> Screenshots() const {
    std::vector<std::pair<std::pair<std::string, int>, std::filesystem::path>> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      std::string name = entry.path().filename().string();
      if (!name.starts_with("screen-")) continue;
      // screen-DATE-TIME.png, then screen-DATE-TIME-2.png within one second.
      std::string stamp = name.substr(0, 22);
      int count = name.size() > 26 ? std::atoi(name.c_str() + 23) : 1;
      found.push_back({{stamp, count}, entry.path()});
    }
    std::sort(found.begin(), found.end());
    std::vector<std::filesystem::path> out;
    for (const auto& f : found) out.push_back(f.second);
    return out;
  }

  TempDir dir_;
};

TEST_F(WindowSessionTest, EveryScreenShownInTheWindowIsThePictureOfTheScreen) {
  std::string keys;
  std::vector<std::string> prefixes;
  for (const Step& step : kSteps) {
    keys += step.keys;
    prefixes.push_back(keys);
    keys += "{F12}";
  }
  keys += kLeave;
  // A window moved and enlarged by the user: each chained program's window
  // opens as large, so every screenshot has the same, larger size.
  setenv("VX_WINDOW_PLACE", "10 10 1500 1200", 1);
  auto session = RunProgram(kTimeout,
                            {kLimitSeconds, BinFolder() + "/vxrt", "--display", "window",
                             "--virtual-clock", "--keys", keys},
                            dir_.Str());
  unsetenv("VX_WINDOW_PLACE");
  ASSERT_EQ(session.exit_code, 0) << session.out;
  std::vector<std::filesystem::path> shots = Screenshots();
  ASSERT_EQ(shots.size(), std::size(kSteps)) << session.out;

  for (size_t i = 0; i < shots.size(); ++i) {
    SCOPED_TRACE(kSteps[i].screen);
    TempDir headless;
    Prepare(headless);
    auto reference = RunProgram("vxrt",
                                {"--display", "headless", "--virtual-clock", "--keys", prefixes[i],
                                 "--dump-picture", "dump.png"},
                                headless.Str());
    std::optional<Image> dumped = pc::host::DecodePng(headless.Read("dump.png"));
    std::optional<Image> shown = pc::host::DecodePng(dir_.Read(shots[i].filename().string()));
    ASSERT_TRUE(dumped && shown) << reference.out;
    EXPECT_EQ(shown->width, 1280);
    EXPECT_EQ(shown->height, 960);
    EXPECT_EQ(pc::host::UndoScaling(*shown, dumped->width, dumped->height).rgb, dumped->rgb);
  }
}

}  // namespace
