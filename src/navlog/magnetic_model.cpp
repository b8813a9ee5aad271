#include "navlog/magnetic_model.h"

#include <cmath>
#include <numbers>
#include <sstream>

namespace navlog {

extern const char kWmm2025Coefficients[];

namespace {

// WGS 84 ellipsoid and the model's reference radius, kilometres.
constexpr double kSemiMajorKm = 6378.137;
constexpr double kFlattening = 1 / 298.257223563;
constexpr double kEccentricitySquared = kFlattening * (2 - kFlattening);
constexpr double kReferenceRadiusKm = 6371.2;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;
// cos(latitude) is kept above this so that the east component stays finite
// at a pole.
constexpr double kLeastCosine = 1e-10;

// Schmidt semi-normalised associated Legendre functions of sin(latitude)
// and their derivatives by geocentric latitude, for every n, m up to 12.
struct Legendre {
  double p[MagneticModel::kDegree + 1][MagneticModel::kDegree + 1] = {};
  double dp[MagneticModel::kDegree + 1][MagneticModel::kDegree + 1] = {};
};

Legendre SchmidtLegendre(double sin_lat, double cos_lat) {
  constexpr int kN = MagneticModel::kDegree;
  Legendre l;
  l.p[0][0] = 1;
  l.p[1][1] = cos_lat;
  l.dp[1][1] = -sin_lat;
  for (int n = 2; n <= kN; ++n) {
    double k = std::sqrt((2.0 * n - 1) / (2.0 * n));
    l.p[n][n] = k * cos_lat * l.p[n - 1][n - 1];
    l.dp[n][n] = k * (cos_lat * l.dp[n - 1][n - 1] - sin_lat * l.p[n - 1][n - 1]);
  }
  for (int m = 0; m <= kN; ++m) {
    for (int n = m + 1; n <= kN; ++n) {
      double below = n - 2 >= m ? l.p[n - 2][m] : 0;
      double d_below = n - 2 >= m ? l.dp[n - 2][m] : 0;
      double s = std::sqrt(static_cast<double>((n - 1) * (n - 1) - m * m));
      double t = std::sqrt(static_cast<double>(n * n - m * m));
      l.p[n][m] = ((2.0 * n - 1) * sin_lat * l.p[n - 1][m] - s * below) / t;
      l.dp[n][m] =
          ((2.0 * n - 1) * (cos_lat * l.p[n - 1][m] + sin_lat * l.dp[n - 1][m]) - s * d_below) / t;
    }
  }
  return l;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

std::optional<MagneticModel> MagneticModel::Parse(std::string_view text, std::string& error) {
  std::istringstream in{std::string(text)};
  std::string line;
  MagneticModel model;
  bool have_epoch = false;
  int rows = 0, line_number = 0;
  while (std::getline(in, line)) {
    ++line_number;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    if (!have_epoch) {
      if (!(fields >> model.epoch_)) {
        error = "line " + std::to_string(line_number) + ": no epoch";
        return std::nullopt;
      }
      have_epoch = true;
      continue;
    }
    int n = 0, m = 0;
    double g = 0, h = 0, g_dot = 0, h_dot = 0;
    if (!(fields >> n >> m >> g >> h >> g_dot >> h_dot) || n < 1 || n > kDegree || m < 0 || m > n) {
      error = "line " + std::to_string(line_number) + ": not \"n m g h gdot hdot\" of degree 1..12";
      return std::nullopt;
    }
    model.g_[n][m] = g;
    model.h_[n][m] = h;
    model.g_dot_[n][m] = g_dot;
    model.h_dot_[n][m] = h_dot;
    ++rows;
  }
  constexpr int kRows = (kDegree + 1) * (kDegree + 2) / 2 - 1;  // 90
  if (rows != kRows) {
    error = std::to_string(rows) + " coefficient lines, not " + std::to_string(kRows);
    return std::nullopt;
  }
  return model;
}

const MagneticModel& MagneticModel::Wmm2025() {
  static const MagneticModel kModel = [] {
    std::string error;
    std::optional<MagneticModel> model = Parse(kWmm2025Coefficients, error);
    return model ? *model : MagneticModel{};
  }();
  return kModel;
}

MagneticField MagneticModel::Field(double latitude, double longitude, double height_km,
                                   double year) const {
  // Geodetic to geocentric: radius and geocentric latitude of the point.
  double lat = latitude * kRadiansPerDegree;
  double lon = longitude * kRadiansPerDegree;
  double sin_lat = std::sin(lat), cos_lat = std::cos(lat);
  double rc = kSemiMajorKm / std::sqrt(1 - kEccentricitySquared * sin_lat * sin_lat);
  double p = (rc + height_km) * cos_lat;
  double z = (rc * (1 - kEccentricitySquared) + height_km) * sin_lat;
  double r = std::hypot(p, z);
  double geocentric_lat = std::asin(z / r);
  double sin_gc = std::sin(geocentric_lat);
  double cos_gc = std::max(std::cos(geocentric_lat), kLeastCosine);

  Legendre l = SchmidtLegendre(sin_gc, cos_gc);
  double dt = year - epoch_;
  double north = 0, east = 0, down = 0;
  double ratio = kReferenceRadiusKm / r;
  double ratio_power = ratio * ratio;  // (a/r)^(n+2), from n = 0
  for (int n = 1; n <= kDegree; ++n) {
    ratio_power *= ratio;
    for (int m = 0; m <= n; ++m) {
      double g = g_[n][m] + dt * g_dot_[n][m];
      double h = h_[n][m] + dt * h_dot_[n][m];
      double cos_m = std::cos(m * lon), sin_m = std::sin(m * lon);
      double along = g * cos_m + h * sin_m;
      north -= ratio_power * along * l.dp[n][m];
      east += ratio_power * m * (g * sin_m - h * cos_m) * l.p[n][m] / cos_gc;
      down -= (n + 1) * ratio_power * along * l.p[n][m];
    }
  }
  // Back from the geocentric to the geodetic frame.
  double tilt = geocentric_lat - lat;
  MagneticField f;
  f.north = north * std::cos(tilt) - down * std::sin(tilt);
  f.east = east;
  f.down = north * std::sin(tilt) + down * std::cos(tilt);
  f.declination = std::atan2(f.east, f.north) / kRadiansPerDegree;
  return f;
}

double DecimalYear(int year, int month, int day) {
  static constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  int day_of_year = kDaysBefore[month - 1] + day - 1 + (month > 2 && IsLeapYear(year) ? 1 : 0);
  return year + day_of_year / (IsLeapYear(year) ? 366.0 : 365.0);
}

}  // namespace navlog
