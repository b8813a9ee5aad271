#include "gpx/gpx.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string Gpx(const std::string& body,
                const std::string& ns = "http://www.topografix.com/GPX/1/1") {
  return "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"test\" xmlns=\"" + ns + "\">\n" +
         body + "</gpx>\n";
}

TEST(Gpx, WrittenRoutesReadBackWithTheirTexts) {
  gpx::Route route{"A & B",
                   3,
                   {{47.449886, -122.309303, "SEATTLE-T SEA", "KSEA", "", "airport"},
                    {-33.946111, 151.177222, "<SYD>", "", "\"Sydney\"", "user waypoint"}}};
  std::string text = gpx::WriteRoutes({route, {"second", 0, {}}}, "vxrt");
  EXPECT_NE(text.find("<rte>\n    <name>A &amp; B</name>\n    <number>3</number>\n"
                      "    <rtept lat=\"47.449886\" lon=\"-122.309303\">\n"
                      "      <name>SEATTLE-T SEA</name>\n      <cmt>KSEA</cmt>\n"
                      "      <type>airport</type>\n    </rtept>"),
            std::string::npos)
      << text;
  gpx::ReadResult read = gpx::ReadRoute(text);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.source, gpx::Source::kRoute);
  ASSERT_EQ(read.points.size(), 2u);
  EXPECT_DOUBLE_EQ(read.points[1].latitude, -33.946111);
  EXPECT_DOUBLE_EQ(read.points[1].longitude, 151.177222);
  EXPECT_EQ(read.points[1].name, "<SYD>");
  EXPECT_EQ(read.points[1].description, "\"Sydney\"");
  EXPECT_EQ(read.points[0].comment, "KSEA");
  EXPECT_EQ(read.points[0].type, "airport");
}

TEST(Gpx, TheRouteComesFirstThenTheTrackThenTheWaypoints) {
  const std::string wpt = "<wpt lat=\"1\" lon=\"1\"><name>W</name></wpt>\n";
  const std::string trk =
      "<trk><trkseg><trkpt lat=\"2\" lon=\"2\"/></trkseg>"
      "<trkseg><trkpt lat=\"3\" lon=\"3\"/></trkseg></trk><trk><trkseg><trkpt lat=\"9\" "
      "lon=\"9\"/></trkseg></trk>\n";
  const std::string rte =
      "<rte><rtept lat=\"4\" lon=\"4\"/></rte><rte><rtept lat=\"8\" lon=\"8\"/></rte>\n";
  struct Case {
    std::string body;
    gpx::Source source;
    std::vector<double> latitudes;
  } cases[] = {{wpt + trk + rte, gpx::Source::kRoute, {4}},
               {wpt + trk, gpx::Source::kTrack, {2, 3}},
               {wpt + wpt, gpx::Source::kWaypoints, {1, 1}}};
  for (const Case& c : cases) {
    gpx::ReadResult read = gpx::ReadRoute(Gpx(c.body));
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.source, c.source);
    std::vector<double> latitudes;
    for (const gpx::Point& p : read.points) latitudes.push_back(p.latitude);
    EXPECT_EQ(latitudes, c.latitudes) << c.body;
  }
  // GPX 1.0, as gpsbabel writes it, and a namespace prefix read the same.
  EXPECT_TRUE(gpx::ReadRoute(Gpx(wpt, "http://www.topografix.com/GPX/1/0")).ok);
  gpx::ReadResult prefixed = gpx::ReadRoute(
      "<g:gpx xmlns:g=\"http://www.topografix.com/GPX/1/1\"><g:wpt lat=\"5\" lon=\"+6.5\">"
      "<g:name> X </g:name></g:wpt></g:gpx>");
  ASSERT_TRUE(prefixed.ok) << prefixed.error;
  EXPECT_EQ(prefixed.points[0].name, "X");
  EXPECT_EQ(prefixed.points[0].longitude, 6.5);
}

TEST(Gpx, AFileThatIsNoRouteIsRefusedWithItsLine) {
  std::string whole =
      Gpx("<rte>\n<rtept lat=\"1\" lon=\"2\"/>\n<rtept lat=\"3\" lon=\"4\"/>\n</rte>\n");
  struct Case {
    std::string text, error;
    int line;
  } cases[] = {
      {"", "not XML: there is no element in it", 0},
      {"route KSEA KSFO\n", "not XML: there is no element in it", 0},
      {"<a>\n<b></a>\n", "not well-formed XML: Start-end tags mismatch", 2},
      {whole.substr(0, whole.find("<rtept lat=\"3\"")),
       "the file is cut short: it ends inside an element", 4},
      {whole.substr(0, whole.find("lon=\"4\"")), "the file is cut short: it ends inside an element",
       5},
      {"<?xml version=\"1.0\"?>\n<kml><Placemark/></kml>",
       "not a GPX file: its outermost element is <kml>, not <gpx>", 2},
      {Gpx("<rte>\n<rtept lat=\"1\"/>\n</rte>\n"), "a point without lon", 4},
      {Gpx("<wpt lon=\"1\"/>\n"), "a point without lat", 3},
      {Gpx("<wpt lat=\"95\" lon=\"1\"/>\n"), "lat 95 is outside -90..90", 3},
      {Gpx("<wpt lat=\"45\" lon=\"-180.5\"/>\n"), "lon -180.5 is outside -180..180", 3},
      {Gpx("<wpt lat=\"north\" lon=\"1\"/>\n"), "lat \"north\" is not a number", 3},
      {Gpx("<wpt lat=\"nan\" lon=\"1\"/>\n"), "lat \"nan\" is not a number", 3},
      {Gpx("<wpt lat=\"1e2\" lon=\"1\"/>\n"), "lat \"1e2\" is not a number", 3},
      {Gpx("<rte><name>empty</name></rte>\n"),
       "the file holds no points: no route, track or waypoint with any", 0},
  };
  for (const Case& c : cases) {
    gpx::ReadResult read = gpx::ReadRoute(c.text);
    EXPECT_FALSE(read.ok) << c.text;
    EXPECT_EQ(read.error, c.error) << c.text;
    EXPECT_EQ(read.line, c.line) << c.text;
    EXPECT_TRUE(read.points.empty());
  }
}

TEST(Gpx, EntitiesAndDocumentTypesReachNoFile) {
  gpx::ReadResult read = gpx::ReadRoute(
      "<?xml version=\"1.0\"?>\n<!DOCTYPE gpx [<!ENTITY secret SYSTEM \"file:///etc/passwd\">"
      "<!ENTITY big \"&secret;&secret;\">]>\n"
      "<gpx><wpt lat=\"1\" lon=\"2\"><name>&secret;&big;&amp;</name></wpt></gpx>");
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.points[0].name, "&secret;&big;&");
}

}  // namespace

// Each point counted before the document is built: the count refuses a file
// whose route, track or waypoints hold more than the caller takes, before a
// point of it is read, and only the points of the place the route comes from
// count.
TEST(Gpx, MorePointsThanAskedForAreRefusedByTheirCountBeforeAnyIsRead) {
  auto many = [](const std::string& element, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "<" + element + " lat=\"1\" lon=\"1\"/>\n";
    return text;
  };
  struct Case {
    std::string body;
    size_t too_many;  // 0: read, not refused for its count
    gpx::Source source;
  } cases[] = {
      // A bad point among too many: the count speaks first.
      {"<rte>" + many("rtept", 3) + "<rtept lat=\"x\" lon=\"1\"/></rte>", 4, gpx::Source::kRoute},
      {"<trk><trkseg>" + many("trkpt", 2) + "</trkseg><trkseg>" + many("trkpt", 2) +
           "</trkseg></trk>",
       4, gpx::Source::kTrack},
      {many("wpt", 4), 4, gpx::Source::kWaypoints},
      // Points of the second route, of a track beside a route, or hidden in
      // comments, CDATA, a document type or attribute values do not count.
      {"<rte>" + many("rtept", 3) + "</rte><rte>" + many("rtept", 5) + "</rte>", 0,
       gpx::Source::kRoute},
      {"<rte>" + many("rtept", 2) + "</rte><trk><trkseg>" + many("trkpt", 9) + "</trkseg></trk>" +
           many("wpt", 9),
       0, gpx::Source::kRoute},
      {"<!-- <wpt lat=\"1\" lon=\"1\"/> --><wpt lat=\"1\" lon=\"1\"><name><![CDATA[<wpt>]]></name>"
       "<desc a=\"<wpt/>\">x</desc></wpt>" +
           many("wpt", 2),
       0, gpx::Source::kWaypoints},
      {"<g:rte xmlns:g=\"http://www.topografix.com/GPX/1/1\">" + many("g:rtept", 4) + "</g:rte>", 4,
       gpx::Source::kRoute},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    gpx::ReadResult read =
        gpx::ReadRoute("<!DOCTYPE gpx [<!ENTITY e \"<wpt>\">]>" + Gpx(c.body), 3);
    EXPECT_EQ(read.too_many, c.too_many);
    EXPECT_EQ(read.ok, c.too_many == 0) << read.error;
    EXPECT_EQ(read.source, c.source);
    if (c.too_many) {
      EXPECT_TRUE(read.points.empty());
    }
  }
}

namespace {

// Documents whose type declaration the point count once read otherwise than
// the XML reader (brackets, quotes and '>' inside the internal subset): the
// count must agree with what the reader takes, so that a file is never
// refused for points the reader does not see. The cases are the fuzz
// target's corpus files.
TEST(GpxDoctype, ThePointCountAgreesWithTheReader) {
  const std::filesystem::path corpus = VX_GPX_CORPUS_DIR;
  int cases = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("doctype-")) continue;
    ++cases;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    gpx::ReadResult read = gpx::ReadRoute(text);
    ASSERT_TRUE(read.ok) << name << ": " << read.error;
    EXPECT_EQ(read.points.size(), 1u) << name;
    EXPECT_EQ(gpx::ReadRoute(text, read.points.size()).too_many, 0u) << name;
    EXPECT_TRUE(gpx::ReadRoute(text, 99).ok) << name;
  }
  EXPECT_GE(cases, 6);
}

}  // namespace
