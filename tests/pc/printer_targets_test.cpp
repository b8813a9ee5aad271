#include "pc/host/printer_targets.h"

#include <gtest/gtest.h>
#include <unistd.h>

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

// A command that fails must not count as printed: at the latest its page's
// form feed reports it, and the next page runs the command again.
TEST(PrinterTargets, CommandThatFailsAtItsEndFailsTheFormFeed) {
  TempDir dir;
  std::string error;
  auto target = MakePrinterTarget("command:cat >> '" + dir.Str() + "/tries'; exit 1", error);
  ASSERT_TRUE(target) << error;
  EXPECT_TRUE(target->Ready());  // running
  EXPECT_TRUE(SendAll(*target, "PAGE"));
  EXPECT_FALSE(target->Send('\f'));
  EXPECT_TRUE(SendAll(*target, "AGAIN"));
  EXPECT_FALSE(target->Send('\f'));
  EXPECT_EQ(dir.Read("tries"), "PAGE\fAGAIN\f");
}

TEST(PrinterTargets, CommandThatHasEndedFailsTheNextByte) {
  std::string error;
  for (const char* command : {"command:false", "command:kill -9 $$", "command:exit 0"}) {
    auto target = MakePrinterTarget(command, error);
    ASSERT_TRUE(target) << error;
    ASSERT_TRUE(target->Send('x'));
    ::usleep(100 * 1000);  // long enough for the shell to have gone
    EXPECT_FALSE(target->Ready()) << command;  // the page is lost
  }
}

TEST(PrinterTargets, EachPageOfACommandIsItsOwnJob) {
  TempDir dir;
  std::string error;
  {
    auto target = MakePrinterTarget("command:cat >> '" + dir.Str() + "/pages'; echo >> '" +
                                        dir.Str() + "/pages' END",
                                    error);
    ASSERT_TRUE(target) << error;
    EXPECT_TRUE(SendAll(*target, "ONE\fTWO\f"));
    EXPECT_EQ(dir.Read("pages"), "ONE\fEND\nTWO\fEND\n");  // both done by the form feeds
  }
  EXPECT_EQ(dir.Read("pages"), "ONE\fEND\nTWO\fEND\n");  // nothing started at the end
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
