// The graphic route display in a terminal that shows sixel images: xterm as a
// VT340 on a virtual X server. The terminal answers the query for sixel, the
// chart is seen as an image and, once left, no trace of it stays behind the
// text screen; the terminal is the shell's again at the end.
#include <gtest/gtest.h>

#include <filesystem>

#include "bundled_library.h"
#include "pc/host/png_file.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

using pc::host::Image;
using testing_support::BinFolder;
using testing_support::RunProgram;
using testing_support::TempDir;

bool Installed(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// The chart's red (the scale, the radar rings) as the terminal shows it.
int RedPixels(const Image& image) {
  int n = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      uint32_t c = image.Get(x, y);
      n += (c >> 16) > 0xC0 && ((c >> 8) & 0xFF) < 0x90 && (c & 0xFF) < 0x90;
    }
  return n;
}

// The text screens' blue ground, in the terminal's own blue.
int BluePixels(const Image& image) {
  int n = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      uint32_t c = image.Get(x, y);
      n += (c & 0xFF) > 0xA0 && (c >> 16) < 0x40 && ((c >> 8) & 0xFF) < 0x40;
    }
  return n;
}

TEST(XtermPictures, TheChartIsAnImageAndLeavesNothingBehind) {
  if (!Installed("xvfb-run") || !Installed("xterm"))
    GTEST_SKIP() << "xvfb or xterm is not installed";
  TempDir dir;
  app_testing::UseBundledLibrary(dir);
  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir.Str()).exit_code, 0);
  ASSERT_EQ(RunProgram("vxrt", {"set", "adapter=2"}, dir.Str()).exit_code, 0);

  // Real time: the chart stays up for two seconds, the list for two more.
  std::string keys = "I{Wait 20}GRVA{Wait 40}{Esc}{Wait 40}W{Wait 20}{Esc}Y";
  std::string probe = VX_X_SCREEN_PROBE;
  std::string in_terminal = "cd " + Quote(dir.Str()) + "; " + Quote(probe) +
                            " --pictures mode.txt; LANG=C.UTF-8 " + Quote(BinFolder() + "/vxrt") +
                            " --keys " + Quote(keys) +
                            "; echo EXIT=$? > end.tmp; stty -a >> end.tmp; mv end.tmp end.txt";
  // The screen every half second until the program has ended, for at most a minute.
  std::string script = "xterm -ti vt340 -geometry 80x25+0+0 -e sh -c " + Quote(in_terminal) +
                       " & i=0; while [ ! -f " + Quote(dir.Str() + "/end.txt") +
                       " ] && [ $i -lt 120 ]; do " + Quote(probe) + " " + Quote(dir.Str()) +
                       "/shot-$(printf %03d $i).png; i=$((i+1)); sleep 0.5; done";
  // Each test that needs an X server looks for a free one from a number of
  // its own: two xvfb-run -a started at once would both take the first.
  auto run = RunProgram(
      "/usr/bin/timeout",
      {"90", "xvfb-run", "-a", "-n", "171", "-s", "-screen 0 800x600x24", "sh", "-c", script},
      dir.Str());
  ASSERT_EQ(run.exit_code, 0) << run.out;

  EXPECT_EQ(dir.Read("mode.txt"), "sixel\n");
  std::string end = dir.Read("end.txt");
  EXPECT_NE(end.find("EXIT=0"), std::string::npos) << end;
  EXPECT_NE(end.find(" icanon"), std::string::npos) << end;
  EXPECT_NE(end.find(" echo "), std::string::npos) << end;

  std::vector<std::filesystem::path> shots;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    if (entry.path().filename().string().starts_with("shot-")) shots.push_back(entry.path());
  std::sort(shots.begin(), shots.end());
  bool chart_seen = false;
  bool list_after_chart = false;
  for (const auto& path : shots) {
    std::optional<Image> shot = pc::host::DecodePng(dir.Read(path.filename().string()));
    ASSERT_TRUE(shot) << path;
    int red = RedPixels(*shot);
    int blue = BluePixels(*shot);
    if (red > 300 && blue == 0) chart_seen = true;
    // A text screen after the chart: blue ground, and none of the chart's red left.
    if (chart_seen && blue > 50000) {
      list_after_chart = true;
      EXPECT_EQ(red, 0) << path;
    }
  }
  EXPECT_TRUE(chart_seen) << shots.size() << " screens";
  EXPECT_TRUE(list_after_chart) << shots.size() << " screens";
}

}  // namespace
