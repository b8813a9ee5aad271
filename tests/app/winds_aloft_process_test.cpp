// The winds aloft forecast through vxrt as a pilot runs it: a bulletin of
// the western US in the product's own layout (low and high level, one after
// the other), KSEA to KSFO on the bundled library.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "bundled_library.h"
#include "support/command_output.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

using testing_support::CommandOutput;
using testing_support::RunProgram;
using testing_support::TempDir;

std::string FileText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(WindsAloftProcess, ABulletinReadIsKeptAndARefusedOneChangesNothing) {
  TempDir dir;
  app_testing::UseBundledLibrary(dir);
  dir.Write("fb.txt", FileText(VX_WINDS_SAMPLE));
  dir.Write("taf.txt", "TAF KSEA 041120Z 0412/0518 16008KT P6SM BKN035\n");
  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir.Str()).exit_code, 0);
  ASSERT_EQ(RunProgram("vxrt", {"set", "tas=120", "wind=270/25"}, dir.Str()).exit_code, 0);

  auto read = RunProgram("vxrt", {"winds", "fb.txt"}, dir.Str());
  ASSERT_EQ(read.exit_code, 0) << read.out;
  const std::string summary =
      "Winds aloft from fb.txt\n"
      "  FD1US1 issued 041358Z by KWNO (FBUS31), 3000-39000 ft\n"
      "    DATA BASED ON 041200Z  VALID 041800Z  FOR USE 1400-2100Z\n"
      "  FD9US8 issued 041358Z by KWNO (FBUS38), 45000-53000 ft\n"
      "    DATA BASED ON 041200Z  VALID 041800Z  FOR USE 1400-2100Z\n"
      "21 stations, 21 placed through the library\n";
  EXPECT_EQ(read.out, summary);

  auto refused = RunProgram("vxrt", {"winds", "taf.txt"}, dir.Str());
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_NE(refused.out.find("the log's winds stay as they were"), std::string::npos)
      << refused.out;
  EXPECT_EQ(RunProgram("vxrt", {"winds"}, dir.Str()).out, summary);

  auto log = RunProgram("vxrt", {"navlog"}, dir.Str());
  EXPECT_NE(log.out.find("Winds aloft FD1US1 VALID 041800Z FOR USE 1400-2100Z, 21 stations"),
            std::string::npos)
      << log.out;

  // At 8500 ft the leg takes the forecast's wind and temperature at its
  // midpoint (about 42.5N): 112 kt over the ground, -6 degrees; the
  // route's 270/25 gave 117.
  ASSERT_EQ(RunProgram("vxrt", {"set", "alt=8500"}, dir.Str()).exit_code, 0);
  auto csv = RunProgram("vxrt", {"navlog", "--csv"}, dir.Str());
  EXPECT_NE(csv.out.find("\nSEATTLE SEA,SAN FRAN SFO,,,180,14,166,14,194,180,589.9,589.9,0.0,112,"),
            std::string::npos)
      << csv.out;
  EXPECT_NE(csv.out.find(",8500,,,-6,"), std::string::npos) << csv.out;

  ASSERT_EQ(RunProgram("vxrt", {"winds", "--off"}, dir.Str()).exit_code, 0);
  EXPECT_EQ(RunProgram("vxrt", {"navlog"}, dir.Str()).out.find("Winds aloft"), std::string::npos);
}

// A real bulletin of the NWS (FBUS31 KWNO 151359, April 2026) on the 2013
// library: the stations it cannot place are named; KSEA to the SEA VOR has
// its midpoint within a mile of the SEA station, whose 9000 ft forecast
// (2611-15: 260 degrees, 11 kt, -15) it takes whole.
TEST(WindsAloftProcess, ARealBulletinOnTheBundledLibrary) {
  TempDir dir;
  app_testing::UseBundledLibrary(dir);
  dir.Write("fb.txt", FileText(VX_REAL_BULLETIN));
  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA", "SEA"}, dir.Str()).exit_code, 0);
  ASSERT_EQ(RunProgram("vxrt", {"set", "tas=120", "alt=9000"}, dir.Str()).exit_code, 0);
  auto read = RunProgram("vxrt", {"winds", "fb.txt"}, dir.Str());
  ASSERT_EQ(read.exit_code, 0) << read.out;
  EXPECT_NE(read.out.find("176 stations, 164 placed through the library; not in the library, "
                          "so not used: CAR GAG H51 H52 H61 HAT LOU T01 T06 T07 2XG 4J3\n"),
            std::string::npos)
      << read.out;
  auto csv = RunProgram("vxrt", {"navlog", "--csv"}, dir.Str());
  EXPECT_NE(csv.out.find("\nSEATTLE SEA,SEA,,,173,15,158,5,178,163,0.9,0.9,0.0,119,"),
            std::string::npos)
      << csv.out;
  EXPECT_NE(csv.out.find(",9000,116.80,,-15,260,11\n"), std::string::npos) << csv.out;

  // The briefing's log is the same log: the forecast's wind, and the
  // forecast named as the winds' source.
  ASSERT_EQ(RunProgram("vxrt", {"brief", "b.pdf"}, dir.Str()).exit_code, 0);
  std::string pdf = CommandOutput("pdftotext -f 2 '" + (dir.path() / "b.pdf").string() + "' -");
  EXPECT_NE(pdf.find("260/11"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("Winds: from the forecast (Winds aloft FD1US1"), std::string::npos) << pdf;
}

}  // namespace
