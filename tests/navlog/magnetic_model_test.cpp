#include "navlog/magnetic_model.h"

#include <gtest/gtest.h>

namespace {

using navlog::MagneticModel;

// NOAA/NCEI's published test values for WMM2025 (the model report's table):
// decimal year, height km, latitude, longitude east, X, Y, Z nT, declination.
struct TestValue {
  double year, height_km, latitude, longitude;
  double x, y, z, declination;
};

constexpr TestValue kNoaaTestValues[] = {
    {2025.0, 0, 80, 0, 6521.6, 145.9, 54791.5, 1.28},
    {2025.0, 0, 0, 120, 39677.8, -109.6, -10580.2, -0.16},
    {2025.0, 0, -80, 240, 6117.5, 15751.9, -52022.5, 68.78},
    {2025.0, 100, 80, 0, 6216.0, 92.4, 52598.8, 0.85},
    {2025.0, 100, 0, 120, 37688.6, -96.2, -10152.1, -0.15},
    {2025.0, 100, -80, 240, 5907.6, 14780.3, -49540.7, 68.21},
    {2027.5, 0, 80, 0, 6500.8, 294.5, 54869.4, 2.59},
    {2027.5, 0, 0, 120, 39701.6, -167.4, -10381.8, -0.24},
    {2027.5, 0, -80, 240, 6200.7, 15730.3, -51783.7, 68.49},
    {2027.5, 100, 80, 0, 6196.7, 233.8, 52670.5, 2.16},
    {2027.5, 100, 0, 120, 37711.5, -148.7, -9969.8, -0.23},
    {2027.5, 100, -80, 240, 5984.0, 14760.1, -49317.7, 67.93},
};

TEST(MagneticModel, MeetsNoaasPublishedTestValuesToTheirLastDigit) {
  const MagneticModel& model = MagneticModel::Wmm2025();
  for (const TestValue& t : kNoaaTestValues) {
    navlog::MagneticField f = model.Field(t.latitude, t.longitude, t.height_km, t.year);
    SCOPED_TRACE(testing::Message()
                 << t.year << " " << t.height_km << " km " << t.latitude << " " << t.longitude);
    EXPECT_NEAR(f.north, t.x, 0.05);
    EXPECT_NEAR(f.east, t.y, 0.05);
    EXPECT_NEAR(f.down, t.z, 0.05);
    EXPECT_NEAR(f.declination, t.declination, 0.005);
  }
}

TEST(MagneticModel, ValidYearsAndDecimalYears) {
  const MagneticModel& model = MagneticModel::Wmm2025();
  EXPECT_TRUE(model.IsValidAt(2025.0));
  EXPECT_TRUE(model.IsValidAt(2030.0));
  EXPECT_FALSE(model.IsValidAt(2024.99));
  EXPECT_FALSE(model.IsValidAt(2030.01));
  EXPECT_DOUBLE_EQ(navlog::DecimalYear(2025, 1, 1), 2025.0);
  EXPECT_DOUBLE_EQ(navlog::DecimalYear(2025, 7, 2), 2025.0 + 182 / 365.0);
  EXPECT_DOUBLE_EQ(navlog::DecimalYear(2028, 3, 1), 2028.0 + 60 / 366.0);  // leap year
}

TEST(MagneticModel, RefusesCoefficientTextThatIsNotAWholeModel) {
  std::string error;
  EXPECT_FALSE(MagneticModel::Parse("", error));
  EXPECT_FALSE(MagneticModel::Parse("2025.0 X\n1 0 1 0 0 0\n", error));
  EXPECT_NE(error.find("1 coefficient lines, not 90"), std::string::npos) << error;
  EXPECT_FALSE(MagneticModel::Parse("2025.0 X\n13 0 1 0 0 0\n", error));
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

}  // namespace
