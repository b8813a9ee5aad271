#include "pc/host/printer_targets.h"

#include <gtest/gtest.h>

#include "support/test_machine.h"

namespace {

using pc::host::MakePrinterTarget;
using testing_support::TempDir;

bool SendAll(pc::PrinterTarget& target, const std::string& text) {
  for (char c : text)
    if (!target.Send(static_cast<uint8_t>(c))) return false;
  return true;
}

TEST(PrinterTargets, FileTargetAppendsTheRawBytes) {
  TempDir dir;
  std::string error;
  {
    auto target = MakePrinterTarget("file:" + dir.Str() + "/lpt1.prn", error);
    ASSERT_TRUE(target) << error;
    EXPECT_TRUE(target->Ready());
    EXPECT_TRUE(SendAll(*target, std::string("\x1b@A\0\xff", 5)));
  }
  auto again = MakePrinterTarget("file:" + dir.Str() + "/lpt1.prn", error);
  EXPECT_TRUE(SendAll(*again, "B"));
  again.reset();
  EXPECT_EQ(dir.Read("lpt1.prn"), std::string("\x1b@A\0\xff" "B", 6));
}

TEST(PrinterTargets, CommandTargetFeedsTheCommand) {
  TempDir dir;
  std::string error;
  {
    auto target = MakePrinterTarget("command:cat > '" + dir.Str() + "/piped.prn'", error);
    ASSERT_TRUE(target) << error;
    EXPECT_TRUE(SendAll(*target, "PAGE\f"));
  }  // closing waits for the command
  EXPECT_EQ(dir.Read("piped.prn"), "PAGE\f");
}

TEST(PrinterTargets, UnreachableTargetsAreNotReady) {
  TempDir dir;
  std::string error;
  auto none = MakePrinterTarget("none", error);
  EXPECT_FALSE(none->Ready());
  auto folder = MakePrinterTarget("file:" + dir.Str(), error);  // a folder takes no bytes
  EXPECT_FALSE(folder->Ready());
  EXPECT_FALSE(folder->Send('x'));
  auto device = MakePrinterTarget("device:" + dir.Str() + "/no-such-device", error);
  EXPECT_FALSE(device->Send('x'));
  auto quitter = MakePrinterTarget("command:exit 0", error);
  bool failed = false;
  for (int i = 0; i < 200000 && !failed; ++i) failed = !quitter->Send('x');
  EXPECT_TRUE(failed);  // the pipe breaks once the command has gone
  EXPECT_FALSE(MakePrinterTarget("lpt9", error));
  EXPECT_NE(error.find("none, file:PATH"), std::string::npos);
}

}  // namespace
