#include "pc/settings.h"

#include <gtest/gtest.h>

namespace {

TEST(Settings, SectionsKeysAndOverrides) {
  pc::Settings settings;
  std::string error;
  ASSERT_TRUE(settings.LoadText(
      "# comment\n[Drives]\nD = ../data\n\n[printer]\ntarget=file:out.prn ; kept\n"
      "[clock]\nvirtual = yes\n",
      error))
      << error;
  EXPECT_EQ(settings.GetOr("drives.d", ""), "../data");
  EXPECT_EQ(settings.GetOr("printer.target", ""), "file:out.prn ; kept");
  EXPECT_TRUE(settings.GetBool("clock.virtual", false));
  settings.Set("Drives.D", "/elsewhere");
  EXPECT_EQ(settings.GetOr("drives.d", ""), "/elsewhere");
  EXPECT_EQ(settings.Get("drives.e"), std::nullopt);
}

TEST(Settings, MalformedLinesAreNamed) {
  pc::Settings settings;
  std::string error;
  EXPECT_FALSE(settings.LoadText("[ok]\nno equals sign\n", error));
  EXPECT_EQ(error, "line 2: expected key = value");
  EXPECT_FALSE(settings.LoadText("[broken\n", error));
}

}  // namespace

namespace {

TEST(Settings, AMalformedLineIsLeftOutAndTheRestRead) {
  pc::Settings settings;
  std::vector<pc::Settings::Problem> problems;
  settings.LoadText("[clock]\nvirtual yes\n[display]\nsound = no\n[broken\nkey = 1\n", problems);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].line, 2);
  EXPECT_EQ(problems[0].what, "expected key = value");
  EXPECT_EQ(problems[1].line, 5);
  EXPECT_FALSE(settings.GetBool("display.sound", true));
  EXPECT_EQ(settings.Line("display.sound"), 4);
  // Under a broken section header a key names no section.
  EXPECT_EQ(settings.Get("broken.key"), std::nullopt);
  settings.Set("display.sound", "yes");
  EXPECT_EQ(settings.Line("display.sound"), 0);
  settings.Remove("Display.Sound");
  EXPECT_EQ(settings.Get("display.sound"), std::nullopt);
}

}  // namespace
