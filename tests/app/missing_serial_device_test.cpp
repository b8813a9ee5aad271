// A serial device named in vx.ini that is not there (a receiver simulator
// not started, an adapter not plugged in) stops no program: the device is
// looked for only when the LORAN export opens the port.
#include <gtest/gtest.h>

#include <filesystem>

#include "bundled_library.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

using testing_support::RunProgram;
using testing_support::TempDir;

TEST(MissingSerialDevice, EveryProgramStartsThePlannerWorksAndTheExportFailsOnTheLine) {
  TempDir dir;
  app_testing::UseBundledLibrary(dir, "[serial]\ncom1 = device:" + dir.Str() +
                                          "/longranger\n[printer]\ntarget = file:printer.out\n");

  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir.Str()).exit_code, 0);
  auto planned = RunProgram("vxrt", {"plan"}, dir.Str());
  ASSERT_EQ(planned.exit_code, 0) << planned.out;
  auto shown = RunProgram("vxrt", {"show"}, dir.Str());
  EXPECT_NE(shown.out.find("SAN FRAN SFO"), std::string::npos) << shown.out;

  // Alt-X: the export with the line's troubles on the printer.
  auto exported = RunProgram(
      "vxazl",
      {"--display", "headless", "--virtual-clock", "--no-chain", "--keys", "{AltX}N{AltQ}"},
      dir.Str());
  EXPECT_EQ(exported.exit_code, 0) << exported.out;
  std::string printed = dir.Read("printer.out");
  EXPECT_NE(printed.find("Tries on attn char:  10000"), std::string::npos) << printed;
}

}  // namespace
