#include "pc/settings.h"

#include <gtest/gtest.h>

namespace {

TEST(Settings, SectionsKeysAndOverrides) {
  pc::Settings settings;
  std::string error;
  ASSERT_TRUE(settings.LoadText("# comment\n[Drives]\nD = ../data\n\n[printer]\ntarget=file:out.prn ; kept\n"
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
