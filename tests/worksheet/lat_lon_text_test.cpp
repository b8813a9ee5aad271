#include "worksheet/rows/lat_lon_text.h"

#include <gtest/gtest.h>

namespace {

using worksheet::LatitudeText;
using worksheet::LongitudeText;
using worksheet::ParseDegreesText;

TEST(LatLonText, DegreesAndMinutesAsTheLoranExportReadsThem) {
  struct Case {
    float lat;
    std::string lat_text;
    float lon;
    std::string lon_text;
  } cases[] = {
      {34 + 5.12F / 60, "34 05.12", 118 + 24.5F / 60, "118 24.50"},
      {-(33 + 52.1F / 60), "-33 52.10", -(151 + 12.4F / 60), "-151 12.40"},
      {5.5F, "05 30.00", 97.75F, "97 45.00"},
      {0, "00 00.00", 0, "0 00.00"},
      {47.99999F, "48 00.00", 122.999999F, "123 00.00"},  // 59.9999 minutes round up to a degree
      {-0.00001F, "00 00.00", -0.00001F, "0 00.00"},      // no minus for a zero
      {3e30F, "999 00.00", -3e30F, "-999 00.00"},         // a damaged record's number
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LatitudeText(c.lat), c.lat_text);
    EXPECT_EQ(LongitudeText(c.lon), c.lon_text);
  }
}

TEST(LatLonText, LatitudeTextsAreAlwaysEightCharactersAfterTheSign) {
  for (float lat = -89.99F; lat < 90; lat += 7.31F) {
    std::string text = LatitudeText(lat);
    if (text[0] == '-') text.erase(0, 1);
    EXPECT_EQ(text.size(), 8u) << text;
  }
}

TEST(LatLonText, ParsesItsOwnTextsBack) {
  EXPECT_NEAR(*ParseDegreesText("34 05.12"), 34.08533, 1e-4);
  EXPECT_NEAR(*ParseDegreesText(" -151 12.40 "), -151.20667, 1e-4);
  EXPECT_NEAR(*ParseDegreesText("97 45"), 97.75, 1e-4);
  for (const char* bad : {"", "34", "34 ", "x4 05.12", "34 60.00", "34 05.1.2", "-", "34 ab"})
    EXPECT_FALSE(ParseDegreesText(bad)) << bad;
}

}  // namespace

namespace {

TEST(LatLonText, ShownWithTheHemisphereInPlaceOfTheSign) {
  struct Case {
    std::string text, latitude, longitude;
  } cases[] = {
      {"47 27.01", "47 27.01N", "47 27.01W"},
      {"-33 52.10", "33 52.10S", "33 52.10E"},
      {"-8 32.50", "8 32.50S", "8 32.50E"},
      {" 122 18.74 ", "122 18.74N", "122 18.74W"},
      {"", "", ""},
      {"SOMEWHERE", "SOMEWHERE", "SOMEWHERE"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(common::LatitudeWithHemisphere(c.text), c.latitude) << c.text;
    EXPECT_EQ(common::LongitudeWithHemisphere(c.text), c.longitude) << c.text;
  }
}

}  // namespace
