#include "worksheet/route_io/route_file_rows.h"

#include <gtest/gtest.h>

#include <map>

#include "gpx/gpx.h"
#include "routefiles/gpx_file.h"
#include "worksheet/commands/commands.h"
#include "worksheet/route_io/route_match.h"
#include "worksheet_fixture.h"

namespace {

// A GPX point as the GPX reader gives it back in a route.
route::Point Read(const gpx::Point& point) {
  routefiles::PlanRead read = routefiles::ReadGpx(gpx::WriteRoutes({{"", 0, {point}}}, "test"));
  EXPECT_TRUE(read.ok) << read.error;
  return read.ok ? read.plan.points.front() : route::Point{};
}

class GpxRouteTest : public worksheet_testing::WorksheetFixture {
 protected:
  void SetUp() override {
    WorksheetFixture::SetUp();
    run_.Start();
  }
  // KSEA, SEA, BTG (a VOR waypoint), the user waypoint HOM, the intersection
  // ALDER, a row of the worksheet's own, KSFO.
  void SampleRoute() {
    for (int n : {1501, 1, 1504, 4501, 6001})
      run_.rows().Insert(99, *worksheet::PointRow(*ws_, run_.details(), n));
    run_.rows().Insert(99,
                       worksheet::OwnPointRow(Read({-33.9461, 151.1772, "SYDNEY", "", "", ""}), 6));
    run_.rows().Insert(99, *worksheet::PointRow(*ws_, run_.details(), 1502));
  }
  std::string ExportText() {
    return worksheet::RouteFileText(routefiles::RouteFileFormat::kGpx, *machine_, *ws_,
                                    run_.details(), run_.rows());
  }
  worksheet::RouteFileImport Import(const std::string& text) {
    return worksheet::ImportRouteFile(routefiles::RouteFileFormat::kGpx, *ws_, run_.details(),
                                      run_.rows(), text, "R.GPX");
  }
  std::vector<worksheet::RowContent> AllRows() {
    std::vector<worksheet::RowContent> rows;
    for (int r = 1; r <= run_.rows().Count(); ++r) rows.push_back(run_.rows().Row(r));
    return rows;
  }
  worksheet::CommandOutcome Command(std::vector<std::string> args) {
    return worksheet::RunCommand(run_, args, files_);
  }

  worksheet::WorksheetRun run_{*machine_, *ws_, Host()};
  std::map<std::string, std::string> host_files_;
  bool writes_work_ = true;
  worksheet::HostFiles files_{[this](const std::string& path) -> std::optional<std::string> {
                                auto it = host_files_.find(path);
                                if (it == host_files_.end()) return std::nullopt;
                                return it->second;
                              },
                              [this](const std::string& path, std::string_view bytes) {
                                if (writes_work_) host_files_[path] = std::string(bytes);
                                return writes_work_;
                              },
                              nullptr};
};

TEST_F(GpxRouteTest, EveryRowBecomesARoutePointWithItsIdentifierAndKind) {
  SampleRoute();
  gpx::ReadResult read = gpx::ReadRoute(ExportText());
  ASSERT_TRUE(read.ok) << read.error;
  struct Expected {
    std::string name, cmt, type;
    double lat, lon;
  } expected[] = {{"SEATTLE-T SEA", "KSEA", "airport", 47.4490, -122.3093},
                  {"SEA", "SEA", "VOR", 47.4354, -122.3097},
                  {"BATTLE GRO BTG", "BTG", "VOR", 45.7476, -122.5916},
                  {"HOME STRIP HOM", "HOM", "user waypoint", 44.9, -123.0},
                  {"ALDER", "ALDER", "intersection", 46.0, -122.8},
                  {"SYDNEY", "", "user waypoint", -33.9461, 151.1772},
                  {"SAN FRANC SFO", "KSFO", "airport", 37.6190, -122.3750}};
  ASSERT_EQ(read.points.size(), std::size(expected));
  for (size_t i = 0; i < read.points.size(); ++i) {
    const gpx::Point& p = read.points[i];
    EXPECT_EQ(p.name, expected[i].name);
    EXPECT_EQ(p.comment, expected[i].cmt);
    EXPECT_EQ(p.type, expected[i].type);
    EXPECT_NEAR(p.latitude, expected[i].lat, 1e-4) << p.name;
    EXPECT_NEAR(p.longitude, expected[i].lon, 1e-4) << p.name;
  }
  EXPECT_NE(ExportText().find("<name>SEATTLE-T SEA - SAN FRANC SFO</name>"), std::string::npos);
}

TEST_F(GpxRouteTest, AnExportedRouteImportsRowForRow) {
  SampleRoute();
  std::vector<worksheet::RowContent> before = AllRows();
  std::string text = ExportText();
  run_.rows().Clear();
  worksheet::RouteFileImport imported = Import(text);
  EXPECT_TRUE(imported.ok) << imported.message;
  EXPECT_EQ(imported.message, "R.GPX: 7 points from its route, 1 not in the library");
  EXPECT_EQ(AllRows(), before);
  EXPECT_EQ(run_.rows().Departure(), 1);
  EXPECT_EQ(run_.rows().Destination(), 7);
}

TEST_F(GpxRouteTest, APointIsTheLibraryPointOfItsIdentifierOrNameWithinHalfAMile) {
  struct Case {
    gpx::Point point;
    int number;  // 0: a row of the worksheet's own
  } cases[] = {
      {{37.6190, -122.3750, "San Francisco Intl", "", "", ""}, 1502},
      {{37.6190, -122.3750, "", "", "ksfo", ""}, 1502},
      // VOR SFO is farther, but its row shows the name.
      {{37.6190, -122.3750, "SFO", "", "", ""}, 3},
      {{37.6190, -122.3750, "SFO", "", "", "airport"}, 1502},
      {{37.6193, -122.3738, "SFO", "", "", "VOR"}, 3},
      {{47.4354, -122.3097, "SEA", "SEA", "", "VOR"}, 1},
      {{47.4490, -122.3093, "SEA", "", "", "airport"}, 1501},
      {{37.6190 + 0.45 / 60, -122.3750, "KSFO", "", "", ""}, 1502},  // 0.45 nm north
      {{37.6190 + 0.55 / 60, -122.3750, "KSFO", "", "", ""}, 0},     // 0.55 nm north
      {{37.6190, -122.3750, "SOMEWHERE", "", "", ""}, 0},
      {{42.5, -122.9, "BASER", "", "", ""}, 6002},
      {{44.9, -123.0, "home strip", "", "", ""}, 4501},
  };
  for (const Case& c : cases) {
    std::optional<int> n = worksheet::MatchLibraryPoint(*ws_, run_.details(), Read(c.point));
    EXPECT_EQ(n.value_or(0), c.number) << c.point.name << c.point.comment;
  }
}

TEST_F(GpxRouteTest, APointOfItsOwnKeepsWhatTheRowsCanHold) {
  worksheet::RowContent row =
      worksheet::OwnPointRow(Read({-12.5, 130.25, "Z\xC3\xBCrich Airfield Strip", "", "", ""}), 3);
  EXPECT_EQ(row.navaid, 0);
  EXPECT_EQ(row.text[1], "Z?rich Airfiel");
  EXPECT_EQ(row.text[2], "-12 30.00");
  EXPECT_EQ(row.text[3], "-130 15.00");
  EXPECT_EQ(worksheet::OwnPointRow(Read({1, 2, "", "", "", ""}), 3).text[1], "POINT 3");
  EXPECT_EQ(worksheet::OwnPointRow(Read({1, 2, " ", "", "the desc", ""}), 3).text[1], "the desc");
}

TEST_F(GpxRouteTest, ABadFileLeavesTheRouteAsItWas) {
  SampleRoute();
  std::vector<worksheet::RowContent> before = AllRows();
  std::string many = "<gpx><rte>\n";
  for (int i = 0; i < 150; ++i) many += "<rtept lat=\"45\" lon=\"-122\"/>\n";
  many += "</rte></gpx>\n";
  struct Case {
    std::string text, message;
  } cases[] = {
      {"Not a GPX file at all\n", "R.GPX: not XML: there is no element in it"},
      {"<kml>\n</kml>\n",
       "R.GPX, line 1: not a GPX file: its outermost element is <kml>, not <gpx>"},
      {many, "R.GPX: 150 points in its route; the worksheet holds 99 rows at most"},
      {"<gpx>\n<rte>\n<rtept><name>X</name></rtept>\n</rte></gpx>",
       "R.GPX, line 3: a point without lat"},
      {"<gpx>\n<wpt lat=\"45\" lon=\"200\"/>\n</gpx>",
       "R.GPX, line 2: lon 200 is outside -180..180"},
      {"<gpx>\n<rte>\n<rtept lat=\"45\" lon=\"-122\">",
       "R.GPX, line 3: the file is cut short: it ends inside an element"},
  };
  for (const Case& c : cases) {
    worksheet::RouteFileImport imported = Import(c.text);
    EXPECT_FALSE(imported.ok);
    EXPECT_EQ(imported.message, c.message);
    EXPECT_EQ(AllRows(), before) << c.message;
  }
  // 99 points are as many as the rows hold.
  many.erase(many.find("<rtept"), 51 * std::string("<rtept lat=\"45\" lon=\"-122\"/>\n").size());
  EXPECT_TRUE(Import(many).ok);
  EXPECT_EQ(run_.rows().Count(), 99);
}

TEST_F(GpxRouteTest, TheCommandsWriteAndReadHostFilesAndSayWhenTheyCannot) {
  SampleRoute();
  std::vector<worksheet::RowContent> before = AllRows();
  EXPECT_EQ(Command({"export", "out.gpx"}).exit_code, 0);
  ASSERT_EQ(host_files_.count("out.gpx"), 1u);
  EXPECT_EQ(host_files_["out.gpx"], ExportText());
  run_.rows().Clear();
  saves_ = 0;
  worksheet::CommandOutcome imported = Command({"import", "out.gpx"});
  EXPECT_EQ(imported.exit_code, 0) << imported.err;
  EXPECT_EQ(imported.err, "vxrt: out.gpx: 7 points from its route, 1 not in the library\n");
  EXPECT_EQ(imported.out.substr(0, imported.out.find('\n')),
            "1\t1501\tSEATTLE-T SEA\t47 26.94N\t122 18.56W\tSEATTLE\tWA");
  EXPECT_EQ(saves_, 1);
  EXPECT_EQ(AllRows(), before);

  writes_work_ = false;
  worksheet::CommandOutcome unwritable = Command({"export", "gone/out.gpx"});
  EXPECT_EQ(unwritable.exit_code, 1);
  EXPECT_EQ(unwritable.err, "vxrt: cannot write gone/out.gpx\n");
  EXPECT_EQ(Command({"import", "missing.gpx"}).err, "vxrt: cannot read missing.gpx\n");
  host_files_["bad.gpx"] = "<gpx/>";
  worksheet::CommandOutcome bad = Command({"import", "bad.gpx"});
  EXPECT_EQ(bad.exit_code, 1);
  EXPECT_EQ(bad.err,
            "vxrt: bad.gpx: the file holds no points: no route, track or waypoint with any\n");
  EXPECT_EQ(AllRows(), before);
  // A file larger than any route is refused unread.
  host_files_["huge.gpx"] = "";
  files_.size = [](const std::string&) -> std::optional<uint64_t> { return 342000131; };
  EXPECT_EQ(Command({"import", "huge.gpx"}).err,
            "vxrt: huge.gpx: 327 MB is more than any route file holds (16 MB at most)\n");
  files_.size = nullptr;
  EXPECT_EQ(AllRows(), before);
  EXPECT_EQ(Command({"export"}).exit_code, 2);
  EXPECT_EQ(Command({"import", "a.gpx", "b.gpx"}).exit_code, 2);
  run_.rows().Clear();
  EXPECT_EQ(Command({"export", "empty.gpx"}).err, "vxrt: no rows to export\n");
}

}  // namespace

namespace {

TEST_F(GpxRouteTest, EachPointsDescHoldsTheCourseAndDistanceOfTheLegEndingThere) {
  SampleRoute();
  gpx::ReadResult read = gpx::ReadRoute(ExportText());
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.points[0].description, "");
  // KSEA to SEA: 0.8 nm, with its course.
  EXPECT_EQ(read.points[1].description, "TC 181 MC 166 0.8 nm");
  // SEA to BTG: 186.65 degrees true and 101.93 nm by hand; 15 degrees east.
  EXPECT_EQ(read.points[2].description, "TC 187 MC 172 101.9 nm");
}

}  // namespace
