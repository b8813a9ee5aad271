// The printed report, compared with the printer files kept in data/.
#include "loran/export_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "export_fixture.h"
#include "loran/export_order.h"
#include "pc/dos_codes.h"

namespace {

using loran_testing::ExportTest;
using loran_testing::Point;

std::string DataFile(const std::string& name) {
  std::ifstream in(std::filesystem::path(VX_LORAN_TEST_DATA) / name, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class ReportTest : public ExportTest {
 protected:
  explicit ReportTest(size_t printer_capacity = SIZE_MAX) : ExportTest(printer_capacity) {
    FixToday(1996, 7, 4);
  }
  explicit ReportTest(const std::string& printer_setting) : ExportTest(printer_setting) {
    FixToday(1996, 7, 4);
  }
  // DOS tells this date from now on; everything else goes to DOS as before.
  void FixToday(int year, int month, int day) {
    pc::Interrupts& ints = machine_->interrupts();
    pc::FarPointer dos = ints.Vector(pc::int_no::kDos);
    ints.SetVector(pc::int_no::kDos, ints.Install([&ints, dos, year, month, day](pc::Registers& r) {
      if (r.ah() != pc::dos_fn::kGetDate) return ints.CallAt(dos, r);
      r.cx = static_cast<uint16_t>(year);
      r.dx = static_cast<uint16_t>(month << 8 | day);
    }));
  }
  // Points 1..n with cities and states; odd points are library waypoints
  // and even ones VORs, so receiver numbers differ from worksheet numbers.
  void SetReportPoints(int n) {
    std::vector<Point> points;
    for (int i = 1; i <= n; ++i) {
      char lat[16], lon[16];
      std::snprintf(lat, sizeof lat, "%02d %05.2f", 25 + i % 24, (i * 7) % 60 + 0.25);
      // Every third longitude has two-digit degrees: as decimal degrees it
      // is moved right, with a blank before the minutes it is not.
      if (i % 3)
        std::snprintf(lon, sizeof lon, "%03d %05.2f", 100 + i % 25, (i * 11) % 60 + 0.5);
      else if (i % 2)
        std::snprintf(lon, sizeof lon, "%d.%04d", 70 + i % 25, (i * 113) % 10000);
      else
        std::snprintf(lon, sizeof lon, "%02d %05.2f", 70 + i % 25, (i * 11) % 60 + 0.5);
      points.push_back(Point{static_cast<float>(i % 2 ? 1500 + i : i), "POINT" + std::to_string(i),
                             lat, lon, "CITY" + std::to_string(i), "S" + std::to_string(i % 50)});
    }
    SetPoints(points);
  }
  void SetReportRoutes(int n) {
    SetRoute(1, {1, 0, 3, 2});
    SetRoute(4, {0, 0, 0, 0, 0, 0, 0, 0, n});
    SetRoute(9, {n, n - 1, 0, 0, 7, 12, 120});
  }
  // The report's bytes when the export's question is answered Y.
  std::string Report() {
    Receiver();
    Export("Y");
    return *printed_;
  }
};

struct PageCase {
  int points;
  const char* file;
};

class ReportPages : public ReportTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(ReportPages, MatchTheirPrinterFile) {
  const PageCase& c = GetParam();
  SetReportPoints(c.points);
  SetReportRoutes(c.points);
  ws_->OwnerName = "J. Q. PILOT";
  std::string report = Report();
  // VX_WRITE_REPORTS=folder writes the reports there, to look at or to keep.
  if (const char* folder = std::getenv("VX_WRITE_REPORTS"))
    std::ofstream(std::filesystem::path(folder) / c.file, std::ios::binary) << report;
  EXPECT_TRUE(report == DataFile(c.file)) << "the report differs from " << c.file << ":\n"
                                          << report;
  // The export follows the report.
  EXPECT_EQ(receiver_->Commands().size(), static_cast<size_t>(c.points) + 3 + 1);
}

// 3: one page. 45: the routes start page 2. 54: they still fit on page 1.
// 60: page 2 starts at point 55 and the routes follow on it. 95: the
// routes start page 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportPages,
    ::testing::Values(PageCase{3, "report_3.prn"}, PageCase{45, "report_45.prn"},
                      PageCase{54, "report_54.prn"}, PageCase{60, "report_60.prn"},
                      PageCase{95, "report_95.prn"}),
    [](const auto& info) { return std::to_string(info.param.points) + "Points"; });

// Each side of every page break: the page the routes section stands on and
// the pages in all.
TEST_F(ReportTest, TheRoutesStartANewPageOnlyWhereTheyWouldNotFit) {
  struct Case {
    int points, routes_page, pages;
  } cases[] = {{38, 1, 1}, {39, 2, 2}, {53, 2, 2}, {54, 1, 1}, {88, 2, 2}, {89, 3, 3}};
  for (const Case& c : cases) {
    SetReportPoints(c.points);
    SetReportRoutes(c.points);
    printed_->clear();
    std::string report = Report();
    size_t routes = report.find("LORAN Routes:");
    ASSERT_NE(routes, std::string::npos) << c.points;
    auto pages_in = [](const std::string& text) {
      int n = 0;
      for (size_t at = text.find("Page"); at != std::string::npos; at = text.find("Page", at + 1))
        ++n;
      return n;
    };
    EXPECT_EQ(pages_in(report.substr(0, routes)), c.routes_page) << c.points << " points";
    EXPECT_EQ(pages_in(report), c.pages) << c.points << " points";
    EXPECT_EQ(std::count(report.begin(), report.end(), '\f'), c.pages) << c.points << " points";
  }
}

TEST_F(ReportTest, LongitudesOfTwoDigitDegreesMoveOneColumnRightWhenTheyReadBelowAHundred) {
  SetPoints({{1501, "TEXT", "40 00.00", "118 24.50"},
             {1502, "BLANK", "40 00.00", "97 45.00"},  // reads as 9745: not moved
             {1503, "DECIMAL", "40 00.00", "97.7500"},
             {1504, "EAST", "40 00.00", "-8.25"},
             {1505, "NODIGITS", "40 00.00", "W"},
             {1506, "LONGER", "40 00.00", "97.123456789"}});
  std::string report = Report();
  // City and state are empty; the latitude field comes before the longitude.
  const std::string kBeforeLongitude = std::string(16, ' ') + "40 00.00  ";
  auto line_of = [&report](const std::string& name) {
    size_t at = report.find(name);
    return at == std::string::npos ? std::string()
                                   : report.substr(at + 14, report.find('\r', at) - at - 14);
  };
  EXPECT_EQ(line_of("TEXT"), kBeforeLongitude + "118 24.50  ");
  EXPECT_EQ(line_of("BLANK"), kBeforeLongitude + "97 45.00   ");
  EXPECT_EQ(line_of("DECIMAL"), kBeforeLongitude + " 97.7500   ");
  EXPECT_EQ(line_of("EAST"), kBeforeLongitude + " -8.25     ");
  EXPECT_EQ(line_of("NODIGITS"), kBeforeLongitude + " W         ");
  EXPECT_EQ(line_of("LONGER"), kBeforeLongitude + " 97.1234567");
}

class PrinterOff : public ReportTest {
 protected:
  PrinterOff() : ReportTest(0) {}
};

TEST_F(PrinterOff, ShowsPrinterNotReadyBeforeAnyLineAndAsksAgain) {
  SetPoints(loran_testing::ExamplePoints());
  loran::LoranState state;
  state.WaypointRangeCount = loran::BuildExportOrder(*ws_, state.ExportOrder);
  EXPECT_FALSE(loran::ExportReport(*machine_, *ws_, state, screen_, message_box_).Print());
  EXPECT_EQ(BoxText(9), At(32, "Printer Not Ready"));
  EXPECT_EQ(TonesOf(kBeep), 1u);

  // In the export: the question comes back, and N exports without a report.
  auto& rx = Receiver();
  Export("YyN");
  EXPECT_EQ(*printed_, "");
  EXPECT_EQ(TonesOf(kBeep), 3u);
  EXPECT_EQ(rx.Commands().size(), 4u);
}

// A print command that fails says why on its standard error: the line goes
// under "Printer Not Ready".
class PrintCommandFails : public ReportTest {
 protected:
  PrintCommandFails()
      : ReportTest("command:cat > /dev/null; echo 'lp: the printer is offline' >&2; exit 1") {}
};

TEST_F(PrintCommandFails, SaysWhyUnderPrinterNotReady) {
  SetReportPoints(3);
  loran::LoranState state;
  state.WaypointRangeCount = loran::BuildExportOrder(*ws_, state.ExportOrder);
  EXPECT_FALSE(loran::ExportReport(*machine_, *ws_, state, screen_, message_box_).Print());
  EXPECT_EQ(BoxText(9), At(32, "Printer Not Ready"));
  EXPECT_EQ(BoxText(10), At(10, "lp: the printer is offline"));
}

// A printer that takes all of the three-point report but its closing form feed.
class PrinterFullAtTheEnd : public ReportTest {
 protected:
  PrinterFullAtTheEnd() : ReportTest(DataFile("report_3.prn").size() - 1) {}
};

TEST_F(PrinterFullAtTheEnd, IsNotReadyEither) {
  SetReportPoints(3);
  SetReportRoutes(3);
  ws_->OwnerName = "J. Q. PILOT";
  auto& rx = Receiver();
  Export("YN");
  std::string whole = DataFile("report_3.prn");
  ASSERT_FALSE(whole.empty());
  EXPECT_EQ(whole.back(), '\f');
  EXPECT_TRUE(*printed_ == whole.substr(0, whole.size() - 1));
  EXPECT_EQ(TonesOf(kBeep), 1u);
  EXPECT_EQ(rx.Commands().size(), 7u);  // N exported it after all
}

// A print command that takes the whole report and then exits with an error:
// the report did not print, and the question comes back.
struct PrintFolder {
  testing_support::TempDir dir_;  // made before the printer that writes into it
};
class FailingPrintCommand : protected PrintFolder, public ReportTest {
 protected:
  FailingPrintCommand() : ReportTest("command:cat >> '" + dir_.Str() + "/tries'; exit 1") {}
};

TEST_F(FailingPrintCommand, IsPrinterNotReadyAndTheQuestionComesBack) {
  SetReportPoints(3);
  SetReportRoutes(3);
  ws_->OwnerName = "J. Q. PILOT";
  auto& rx = Receiver();
  Export("Y{Esc}");
  EXPECT_EQ(dir_.Read("tries"), DataFile("report_3.prn"));  // it took all of it
  EXPECT_EQ(TonesOf(kBeep), 1u);
  EXPECT_EQ(BoxText(10), At(10, "Long Ranger.  Do you wish to have a report printed (y/n)?"));
  EXPECT_EQ(rx.Wire(), "");

  // Y prints it again from page 1; N exports without it.
  Export("YN");
  EXPECT_EQ(dir_.Read("tries"), DataFile("report_3.prn") + DataFile("report_3.prn"));
  EXPECT_EQ(TonesOf(kBeep), 2u);
  EXPECT_EQ(rx.Commands().size(), 7u);
}

}  // namespace
