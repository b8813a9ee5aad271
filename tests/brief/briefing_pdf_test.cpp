#include <gtest/gtest.h>

#include <string>

#include "brief/briefing.h"
#include "support/command_output.h"
#include "support/test_machine.h"

namespace {

using testing_support::CommandOutput;
using testing_support::TempDir;

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A long route of plain data, as any caller would hand it in: the columns
// are the table's own (a third line of them, as a column added later
// would make), not the navigation log's.
brief::Briefing LongRoute(int legs) {
  brief::Briefing b;
  b.departure = "KAAA";
  b.destination = "KZZZ";
  b.cycle = "data 2501";
  b.date = "2026-12-25";
  b.settings = "TAS 120 kt";
  b.log.lines_per_row = 3;
  b.log.columns = {{"Leg", 0, true, false}, {"To", 0, false, false}, {"MC", 1, true, false},
                   {"ETE", 1, true, true},  {"Fuel", 1, true, true}, {"ATA", 2, false, false}};
  for (int i = 0; i <= legs; ++i) {
    std::string ident = "P" + std::to_string(100 + i);
    b.route.push_back({ident,
                       i % 3 == 0 ? "11" + std::to_string(i % 10) + ".30" : "",
                       i % 3 == 0 ? brief::PointKind::kVor : brief::PointKind::kIntersection,
                       {40 + 0.1 * i, 100 + (i % 2) * 0.2}});
    if (i == 0) continue;
    b.legs.push_back({"0" + std::to_string(10 + i) + "\xC2\xB0", "6.0", "V" + std::to_string(i)});
    brief::LogRow row{{std::to_string(i), ident, "0" + std::to_string(10 + i),
                       std::to_string(1000 + i), "1.0", ""},
                      ""};
    if (i == 7) row.note = "wind exceeds airspeed";
    b.log.rows.push_back(row);
  }
  b.totals = {"Total 240.0 nm"};
  b.winds = "Winds: calm";
  b.route_string = "KAAA DCT KZZZ";
  return b;
}

TEST(BriefingPdf, EveryLogPageHasTheHeadsAndANoteTakesTheTimesPlace) {
  TempDir dir;
  for (int round = 0; round < 2; ++round) {  // twice in one process: the font caches come back
    std::string error;
    std::optional<std::string> pdf =
        brief::BriefingPdf(LongRoute(60), brief::PageSize::kKneeboard, error);
    ASSERT_TRUE(pdf) << error;
    dir.Write("b.pdf", *pdf);
  }
  std::string path = (dir.path() / "b.pdf").string();
  std::string info = CommandOutput("pdfinfo '" + path + "'");
  int pages = std::stoi(info.substr(info.find("Pages:") + 6));
  ASSERT_GE(pages, 3) << info;
  // The heads over the legs of every page; a page of the totals alone has none.
  for (int page = 2; page <= pages; ++page) {
    std::string text = CommandOutput("pdftotext -layout -f " + std::to_string(page) + " -l " +
                                     std::to_string(page) + " '" + path + "' -");
    bool has_legs = text.find(" P1") != std::string::npos;
    EXPECT_EQ(Count(text, "ATA"), has_legs ? 1u : 0u) << page << "\n" << text;
    EXPECT_EQ(Count(text, "page "), 1u) << page;
  }
  std::string log = CommandOutput("pdftotext -layout -f 2 '" + path + "' -");
  // Leg 7's note where its time and fuel would be, the other legs' times.
  EXPECT_NE(log.find("wind exceeds airspeed"), std::string::npos) << log;
  EXPECT_EQ(log.find("1007"), std::string::npos);
  EXPECT_NE(log.find("1060"), std::string::npos);
  // The points in order, the end after the last leg.
  size_t at = 0;
  for (int i = 1; i <= 60; ++i) {
    size_t found = log.find("P" + std::to_string(100 + i), at);
    ASSERT_NE(found, std::string::npos) << i;
    at = found;
  }
  EXPECT_NE(log.find("Route: KAAA DCT KZZZ", at), std::string::npos);
  std::string map = CommandOutput("pdftotext -f 1 -l 1 '" + path + "' -");
  for (const char* label : {"P100 110.30", "P160", "011\xC2\xB0 6.0 V1", "KAAA to KZZZ"})
    EXPECT_NE(map.find(label), std::string::npos) << label << "\n" << map;
}

// A route far wider than tall is drawn on page 1 turned on its side, at a
// larger scale; the log stays upright. A north-south route keeps the page.
TEST(BriefingPdf, AnEastWestRouteTurnsTheMapPage) {
  TempDir dir;
  brief::Briefing east_west = LongRoute(20);
  for (size_t i = 0; i < east_west.route.size(); ++i)
    east_west.route[i].at = {40 + (i % 2) * 0.2, 100 - 1.0 * static_cast<double>(i)};
  struct Case {
    const char* name;
    brief::Briefing briefing;
    const char* map_size;
  };
  for (const Case& c : {Case{"north-south", LongRoute(20), "396 x 612 pts"},
                        Case{"east-west", east_west, "612 x 396 pts"}}) {
    SCOPED_TRACE(c.name);
    std::string error;
    std::optional<std::string> pdf =
        brief::BriefingPdf(c.briefing, brief::PageSize::kKneeboard, error);
    ASSERT_TRUE(pdf) << error;
    dir.Write("b.pdf", *pdf);
    std::string info = CommandOutput("pdfinfo -f 1 -l 2 '" + (dir.path() / "b.pdf").string() + "'");
    EXPECT_NE(info.find(std::string("Page    1 size:  ") + c.map_size), std::string::npos) << info;
    EXPECT_NE(info.find("Page    2 size:  396 x 612 pts"), std::string::npos) << info;
  }
}

TEST(BriefingPdf, PageSizesByName) {
  EXPECT_EQ(brief::ParsePageSize("Kneeboard"), brief::PageSize::kKneeboard);
  EXPECT_EQ(brief::ParsePageSize("A4"), brief::PageSize::kA4);
  EXPECT_EQ(brief::ParsePageSize("legal"), std::nullopt);
  brief::PageDimensions knee = brief::DimensionsOf(brief::PageSize::kKneeboard);
  EXPECT_DOUBLE_EQ(knee.width, 396);
  EXPECT_DOUBLE_EQ(knee.height, 612);
}

}  // namespace
