// Route strings on the bundled US library: airway routes planned through the
// worksheet and vxaws, written as strings and read back into the same rows;
// strings a pilot types, and the ones refused.
#include <gtest/gtest.h>

#include <sstream>

#include "bundled_library.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

using testing_support::RunProgram;
using testing_support::TempDir;

class RouteStringProcess : public ::testing::Test {
 protected:
  void SetUp() override { app_testing::UseBundledLibrary(dir_); }
  testing_support::ProgramResult Vxrt(const std::vector<std::string>& args) {
    return RunProgram("vxrt", args, dir_.Str());
  }
  // The rows alone, without show's line of the data cycle.
  std::string Rows() {
    std::string out = Vxrt({"show"}).out;
    if (size_t cycle = out.find("vxrt: data"); cycle != std::string::npos)
      out.erase(cycle, out.find('\n', cycle) + 1 - cycle);
    return out;
  }
  // The worksheet's screens with a key script, to their first wait for a
  // key (exit code 3), or to the end the keys give.
  void Session(const std::string& keys, int exit_code = 3) {
    auto run = Vxrt({"--display", "headless", "--virtual-clock", "--keys", keys});
    EXPECT_EQ(run.exit_code, exit_code) << run.out;
  }
  // An airway plan from the interactive selection: the form's fields, C,
  // then W hands the route back to the worksheet.
  std::string Planned(const std::string& from, const std::string& to,
                      const std::string& form_keys) {
    EXPECT_EQ(Vxrt({"route", from, to}).exit_code, 0);
    Session("I" + form_keys + "CW");
    return Rows();
  }
  // The route string of the rows, read back: the same rows and the same string.
  std::string RoundTrip() {
    std::string rows = Rows();
    auto written = Vxrt({"route-string"});
    EXPECT_EQ(written.exit_code, 0);
    std::string text = written.out.substr(0, written.out.find('\n'));
    EXPECT_EQ(Vxrt({"route", text}).exit_code, 0) << text;
    EXPECT_EQ(Rows(), rows) << text;
    EXPECT_EQ(Vxrt({"route-string"}).out, text + "\n");
    return text;
  }
  TempDir dir_;
};

TEST_F(RouteStringProcess, AVictorPlanWithItsIntersectionsIsItsStringAndBack) {
  std::string rows = Planned("KBUF", "KPVD", "V");
  // BUF, GEE, five intersections, GGT: V14 with what the planner inserted.
  ASSERT_NE(rows.find("\t9837\tUMAGY\t"), std::string::npos) << rows;
  EXPECT_EQ(RoundTrip(), "KBUF BUF V14 ALB V146 PVD KPVD");
}

// A Jet plan's legs that a Victor airway also takes are named by it, as the
// navigation log names them; read back, the string follows those Victor
// airways through their intersections, past every point of the plan.
TEST_F(RouteStringProcess, AJetPlanIsItsStringWithTheLogsAirwaysAndBack) {
  std::string planned = Planned("KSEA", "KMIA", "JSSEALMIA");
  auto written = Vxrt({"route-string"});
  EXPECT_EQ(
      written.out,
      "KSEA SEA V298 YKM V4 PDT V298 DNJ V298 DBS J175 LAR V118 CYS J13 FQF V366 HGO V263 LAA "
      "V210 LBL V210 IRW V17 ADM J52 SQS V278 IGB V278 VUZ V7 MGM J20 SZW J73 LAL V157 LBV "
      "V97 DHP KMIA\n");
  ASSERT_EQ(Vxrt({"route", written.out.substr(0, written.out.find('\n'))}).exit_code, 0);
  std::string read = Rows();
  // Each planned row's number and name, in order, among the rows read back.
  size_t at = 0;
  std::istringstream lines(planned);
  for (std::string line; std::getline(lines, line);) {
    std::string point = line.substr(line.find('\t'));
    point = point.substr(0, point.find('\t', point.find('\t', 1) + 1));
    at = read.find(point, at);
    ASSERT_NE(at, std::string::npos) << point;
  }
}

TEST_F(RouteStringProcess, AStringInOneWordOrManyTakesTheAirwaysPoints) {
  const std::string seattle_to_battleground =
      "1\t1573\tSEATTLE SEA\t47 27.01N\t122 18.74W\t\t\n"
      "2\t865\tSEA\t47 26.12N\t122 18.58W\tSEATTLE\t\n"
      "3\t8864\tMCKEN\t46 52.06N\t122 33.76W\t\t\n"
      "4\t9284\tONALS\t46 38.15N\t122 39.85W\t\t\n"
      "5\t8787\tMALAY\t46 25.37N\t122 45.66W\t\t\n"
      "6\t6963\tCOUGA\t46 05.52N\t122 40.64W\t\t\n"
      "7\t9603\tROARK\t45 54.72N\t122 37.94W\t\t\n"
      "8\t105\tBTG\t45 44.87N\t122 35.49W\tBATTLEGROUND\t\n";
  for (std::vector<std::string> args : {std::vector<std::string>{"route", "KSEA SEA V23 BTG"},
                                        {"route", "ksea", "sea", "v23", "btg"}}) {
    ASSERT_EQ(Vxrt(args).exit_code, 0);
    EXPECT_EQ(Rows(), seattle_to_battleground);
  }
  // DCT, points straight on, and a point of no library entry by its position.
  ASSERT_EQ(Vxrt({"route", "KSEA DCT SEA 4500N12200W KSFO"}).exit_code, 0);
  EXPECT_EQ(Rows(),
            "1\t1573\tSEATTLE SEA\t47 27.01N\t122 18.74W\t\t\n"
            "2\t865\tSEA\t47 26.12N\t122 18.58W\tSEATTLE\t\n"
            "3\t0\t4500N12200W\t45 00.00N\t122 00.00W\t\t\n"
            "4\t1576\tSAN FRAN SFO\t37 37.12N\t122 22.50W\t\t\n");
  EXPECT_EQ(RoundTrip(), "KSEA SEA 4500N12200W KSFO");
  // Several points, one in each word, as before; and a string of points alone.
  ASSERT_EQ(Vxrt({"route", "KSEA", "KSFO"}).exit_code, 0);
  std::string two = Rows();
  EXPECT_EQ(RoundTrip(), "KSEA KSFO");
  ASSERT_EQ(Vxrt({"route", "KSEA KSFO"}).exit_code, 0);
  EXPECT_EQ(Rows(), two);
}

TEST_F(RouteStringProcess, AStringThatDoesNotHoldIsRefusedByItsWordAndChangesNothing) {
  ASSERT_EQ(Vxrt({"route", "KSEA", "KSFO"}).exit_code, 0);
  std::string rows = Rows();
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"KSEA SEA V23 YKM KSFO", "V23 does not reach YKM from SEA"},
      {"KSEA V23 BTG", "KSEA is not on V23"},
      {"KSEA SEA V23 J5 BTG", "J5 follows V23: an airway leads to a point"},
      {"V23 SEA BTG", "V23: a route string begins with a point"},
      {"KSEA SEA V23", "V23: a route string ends with a point"},
      {"KSEA SEA V23 XYZZY", "XYZZY: not in the library"},
      {"KSEA SEA V9999 BTG", "SEA is not on V9999"},
      {"KSEA 4500N12200W V23 BTG", "4500N12200W is not on V23"},
  };
  for (const Case& c : cases) {
    auto refused = Vxrt({"route", c.text});
    EXPECT_EQ(refused.exit_code, 1) << c.text;
    EXPECT_EQ(refused.out, std::string("vxrt: ") + c.message + "\n") << c.text;
  }
  EXPECT_EQ(Rows(), rows);
}

TEST_F(RouteStringProcess, AOnTheRouteScreenTakesAStringAndUTakesItBack) {
  ASSERT_EQ(Vxrt({"route", "KSEA", "KSFO"}).exit_code, 0);
  std::string rows = Rows();
  Session("ASEA V23 BTG{Enter}{Esc}Y", 0);
  EXPECT_EQ(Vxrt({"route-string"}).out, "KSEA SEA V23 BTG KSFO\n");
  ASSERT_EQ(Vxrt({"route", "KSEA", "KSFO"}).exit_code, 0);
  Session("ASEA V23 BTG{Enter}U{Esc}Y", 0);
  EXPECT_EQ(Rows(), rows);
}

}  // namespace
