#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace navlog {

// The geomagnetic main field at a point, in nanotesla: north, east and down
// components in the geodetic frame, and the declination (magnetic
// variation) in degrees, east positive.
struct MagneticField {
  double north = 0, east = 0, down = 0;
  double declination = 0;
};

// A spherical-harmonic model of the main field to degree and order 12 with
// its secular variation, as the World Magnetic Model publishes it.
class MagneticModel {
 public:
  static constexpr int kDegree = 12;

  // The coefficient text: '#' comment lines, a line "epoch name date", then
  // "n m g h gdot hdot" lines. nullopt with a message when it is not one.
  static std::optional<MagneticModel> Parse(std::string_view text, std::string& error);
  // WMM2025, from the data file built into the program.
  static const MagneticModel& Wmm2025();

  double epoch() const { return epoch_; }
  // The years the model is made for: epoch to epoch + 5.
  double valid_from() const { return epoch_; }
  double valid_until() const { return epoch_ + kValidYears; }
  bool IsValidAt(double year) const { return year >= valid_from() && year <= valid_until(); }

  // latitude north, longitude east positive, geodetic degrees on WGS 84;
  // height_km above the ellipsoid; year a decimal year (2026.5). Years
  // outside the model's are extrapolated along the secular variation.
  MagneticField Field(double latitude, double longitude, double height_km, double year) const;

 private:
  static constexpr double kValidYears = 5;
  using Table = std::array<std::array<double, kDegree + 1>, kDegree + 1>;  // [n][m]
  double epoch_ = 0;
  Table g_{}, h_{}, g_dot_{}, h_dot_{};
};

// The decimal year of a calendar day at 0 h: 2025-07-02 is 2025.5.
double DecimalYear(int year, int month, int day);

}  // namespace navlog
