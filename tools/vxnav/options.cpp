#include "options.h"

#include <cmath>

#include "fields.h"

namespace vx::nav {
namespace {

constexpr std::string_view kUsPreset = "us";
constexpr std::size_t kBoxValues = 4;
constexpr double kMaxLatitude = 90.0;
constexpr double kMaxLongitude = 180.0;

std::optional<GeoBox> ParseBox(std::string_view text, std::string& error) {
  std::vector<double> values;
  std::size_t start = 0;
  for (;;) {
    const auto comma = text.find(',', start);
    const auto part = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
    const auto value = ParseDouble(part);
    if (!value || !std::isfinite(*value)) {
      error = "--box wants four numbers S,N,W,E; \"" + std::string(part) + "\" is not a number";
      return std::nullopt;
    }
    values.push_back(*value);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (values.size() != kBoxValues) {
    error = "--box wants four numbers S,N,W,E (latitude north positive, longitude west positive)";
    return std::nullopt;
  }
  GeoBox box{values[0], values[1], values[2], values[3]};
  if (std::abs(box.south_) > kMaxLatitude || std::abs(box.north_) > kMaxLatitude ||
      std::abs(box.west_) > kMaxLongitude || std::abs(box.east_) > kMaxLongitude) {
    error = "--box: latitudes lie within -90..90 and longitudes within -180..180";
    return std::nullopt;
  }
  if (box.south_ > box.north_ || box.east_ > box.west_) {
    error = "--box: give S <= N and W >= E (longitudes west positive, e.g. 24,50,125,66)";
    return std::nullopt;
  }
  return box;
}

std::optional<int> ParseCount(std::string_view name, std::string_view text, std::string& error) {
  const auto value = ParseInt(text);
  if (!value || *value < 0) {
    error = std::string(name) + " wants a whole number of 0 or more";
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::string UsageText() {
  return "Usage: vxnav --input PATH [--input PATH ...] --output FOLDER\n"
         "             (--preset us | --box S,N,W,E) [--max-airports N] [--max-ndbs N]\n"
         "\n"
         "Builds the navigation library and airway files from each input PATH:\n"
         "  X-Plane data: an X-Plane 11 or 12 folder (Custom Data/ before Resources/\n"
         "    default data/, apt.dat from Global Scenery, Custom Scenery, then the\n"
         "    default scenery), or a folder of earth_nav.dat or nav.dat, earth_fix.dat\n"
         "    or fix.dat, earth_awy.dat or awy.dat and apt.dat, each plain or .gz.\n"
         "    Versions: nav 810 1100 1150 1200, fix 600 1101 1200, awy 640 1100,\n"
         "    apt 1000 1100 1200.\n"
         "  The FAA's 28-day NASR subscription: its ZIP as downloaded, the ZIP of\n"
         "    its CSV files, or a folder of them (NAV_BASE.csv, FIX_BASE.csv,\n"
         "    APT_BASE.csv, APT_RWY.csv, APT_RWY_END.csv, AWY_SEG_ALT.csv).\n"
         "  OurAirports: a folder with airports.csv (and runways.csv, navaids.csv).\n"
         "A later --input adds the points and airways the earlier ones lack.\n"
         "Writes vxcycle.txt (cycle, sources, checksums) last.\n"
         "  --preset us       contiguous United States: 24..50 N, 66..125 W\n"
         "  --box S,N,W,E     degrees, latitude north positive, longitude WEST\n"
         "                    positive (the preset is --box 24,50,125,66)\n"
         "  --max-airports N  waypoint room airports take first (default 2000)\n"
         "  --max-ndbs N      waypoint room NDBs take next (default 700)\n"
         "  --help            this text\n"
         "  --version         the version and the commit it was built from\n"
         "\nExit status:\n"
         "  0 the library was written, 1 the input was refused (nothing is written\n"
         "  then), 2 a bad command line.\n";
}

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
  ParsedOptions parsed;
  Options options;
  bool has_region = false;
  std::string& error = parsed.error_;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string name = arguments[i];
    std::optional<std::string> value;
    if (const auto equals = name.find('=');
        name.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    if (name == "--help" || name == "-h") {
      options.help_ = true;
      parsed.options_ = options;
      return parsed;
    }
    const bool known = name == "--input" || name == "--output" || name == "--preset" ||
                       name == "--box" || name == "--max-airports" || name == "--max-ndbs";
    if (!known) {
      error = "unknown option \"" + name + "\"";
      return parsed;
    }
    if (!value) {
      if (i + 1 >= arguments.size()) {
        error = name + " needs a value";
        return parsed;
      }
      value = arguments[++i];
    }
    if (name == "--input") {
      options.inputs_.emplace_back(*value);
    } else if (name == "--output") {
      options.output_ = *value;
    } else if (name == "--preset" || name == "--box") {
      if (has_region) {
        error = "give one region: --preset or --box, once";
        return parsed;
      }
      has_region = true;
      if (name == "--preset") {
        if (*value != kUsPreset) {
          error = "unknown preset \"" + *value + "\" (known: us)";
          return parsed;
        }
        options.box_ = kUsBox;
        options.region_name_ = kUsPreset;
      } else {
        const auto box = ParseBox(*value, error);
        if (!box) return parsed;
        options.box_ = *box;
        options.region_name_ = "box";
      }
    } else {
      const auto count = ParseCount(name, *value, error);
      if (!count) return parsed;
      (name == "--max-airports" ? options.max_airports_ : options.max_ndbs_) = *count;
    }
  }
  if (options.inputs_.empty() || options.output_.empty()) {
    error = "give an input (--input) and the output folder (--output)";
  } else if (!has_region) {
    error = "give a region: --preset us or --box S,N,W,E";
  } else {
    parsed.options_ = options;
  }
  return parsed;
}

}  // namespace vx::nav
