// Flight plan files as a pilot moves them to a simulator or avionics and
// back: an airway route planned on the bundled library, written in each
// format, found well-formed by xmllint, and read into an empty worksheet.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "bundled_library.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

using testing_support::RunProgram;
using testing_support::TempDir;

class RouteFileProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const TempDir* dir : {&planned_, &empty_}) app_testing::UseBundledLibrary(*dir);
  }
  testing_support::ProgramResult Vxrt(const TempDir& dir, const std::vector<std::string>& args) {
    return RunProgram("vxrt", args, dir.Str());
  }
  std::string Path(const std::string& name) { return (files_.path() / name).string(); }
  TempDir planned_, empty_, files_;
};

TEST_F(RouteFileProcess, AVictorPlanGoesThroughEachFormatRowForRow) {
  ASSERT_EQ(Vxrt(planned_, {"route", "KBUF", "KPVD"}).exit_code, 0);
  EXPECT_EQ(
      Vxrt(planned_, {"--display", "headless", "--virtual-clock", "--keys", "IVCW"}).exit_code, 3);
  // A point of the pilot's own before the destination.
  ASSERT_EQ(Vxrt(planned_, {"route", "KBUF BUF V14 ALB V146 PVD 4200N07100W KPVD"}).exit_code, 0);
  std::string rows = Vxrt(planned_, {"show"}).out;
  ASSERT_NE(rows.find("\tUMAGY\t"), std::string::npos) << rows;
  bool xmllint = ::access("/usr/bin/xmllint", X_OK) == 0;
  for (const char* name : {"plan.fms", "plan.fpl", "plan.pln", "PLAN.FMS"}) {
    SCOPED_TRACE(name);
    auto exported = Vxrt(planned_, {"export", Path(name)});
    ASSERT_EQ(exported.exit_code, 0) << exported.out;
    std::string ext = std::filesystem::path(name).extension().string();
    if (xmllint && (ext == ".fpl" || ext == ".pln")) {
      auto lint = RunProgram("/usr/bin/xmllint", {"--noout", Path(name)}, files_.Str());
      EXPECT_EQ(lint.exit_code, 0) << lint.out;
      EXPECT_EQ(lint.out, "");
    }
    auto imported = Vxrt(empty_, {"import", Path(name)});
    EXPECT_EQ(imported.exit_code, 0) << imported.out;
    EXPECT_EQ(Vxrt(empty_, {"show"}).out, rows);
  }
  if (!xmllint) GTEST_SKIP() << "xmllint not checked: needs the Debian package libxml2-utils";
}

// The simulator plan is flown by the rules the log is set to: VFR unless
// the pilot sets IFR.
TEST_F(RouteFileProcess, TheSimulatorPlanTakesTheLogsRules) {
  ASSERT_EQ(Vxrt(planned_, {"route", "KSEA SEA V23 OED KSFO"}).exit_code, 0);
  for (const char* rules : {"vfr", "ifr"}) {
    ASSERT_EQ(Vxrt(planned_, {"set", std::string("rules=") + rules}).exit_code, 0);
    ASSERT_EQ(Vxrt(planned_, {"export", Path("plan.pln")}).exit_code, 0);
    std::string pln = files_.Read("plan.pln");
    std::string type = std::string("<FPType>") + (rules[0] == 'i' ? "IFR" : "VFR") + "</FPType>";
    EXPECT_NE(pln.find(type), std::string::npos) << rules << "\n" << pln;
  }
}

TEST_F(RouteFileProcess, AnUnknownOrBrokenFileSaysWhichAndWhereAndChangesNothing) {
  ASSERT_EQ(Vxrt(planned_, {"route", "KSEA", "KSFO"}).exit_code, 0);
  std::string rows = Vxrt(planned_, {"show"}).out;
  files_.Write("plan.fms", "I\n1100 Version\nNUMENR 1\n1 KSEA ADEP 0 47.4\n");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"export", Path("plan.kml")},
       Path("plan.kml") + ": not a route file this program knows (.gpx .fms .fpl .pln)"},
      {{"import", Path("plan.kml")},
       Path("plan.kml") + ": not a route file this program knows (.gpx .fms .fpl .pln)"},
      {{"import", Path("plan.fms")}, Path("plan.fms") + ", line 4: a point row needs six columns"},
  };
  for (const Case& c : cases) {
    auto refused = Vxrt(planned_, c.args);
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_EQ(refused.out, "vxrt: " + c.message + "\n");
  }
  EXPECT_FALSE(std::filesystem::exists(Path("plan.kml")));
  EXPECT_EQ(Vxrt(planned_, {"show"}).out, rows);
}

}  // namespace
