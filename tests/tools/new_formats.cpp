#include "new_formats.h"

#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "fields.h"
#include "text_lines.h"

namespace vx::nav::testing {
namespace {

constexpr double kMatchNm = 5.0;  // as the importer matches a 640 airway end

struct Point {
  std::string ident;
  double latitude;
  double west;
  std::string region;
};

double Number(const std::string& text) { return ParseDouble(text).value_or(1000.0); }

std::string Joined(const std::vector<std::string>& fields) {
  std::string line;
  for (const auto& field : fields) line += (line.empty() ? "" : " ") + field;
  return line;
}

// The n-th point of one identifier gets region "K" followed by n.
class Regions {
 public:
  std::string Next(const std::string& ident) { return "K" + std::to_string(++count_[ident]); }

 private:
  std::map<std::string, int> count_;
};

class Writer {
 public:
  Writer(const std::filesystem::path& path, int version) : out_(path, std::ios::binary) {
    out_ << "I\n" << version << " Version - data cycle 2013.10, converted for a test\n";
  }
  ~Writer() { out_ << "99\n"; }
  void Row(const std::string& row) { out_ << row << "\n"; }

 private:
  std::ofstream out_;
};

// Points by identifier, so that a whole world's airways are matched quickly.
using Points = std::map<std::string, std::vector<Point>>;

const Point* Nearest(const Points& points, const std::string& ident, double latitude, double west) {
  const Point* best = nullptr;
  double best_nm = kMatchNm;
  const auto named = points.find(ident);
  if (named == points.end()) return nullptr;
  for (const auto& point : named->second) {
    const double nm = DistanceNm(latitude, west, point.latitude, point.west);
    if (nm <= best_nm) {
      best = &point;
      best_nm = nm;
    }
  }
  return best;
}

}  // namespace

std::vector<std::vector<std::string>> DataRows(const std::filesystem::path& path) {
  std::vector<std::vector<std::string>> rows;
  RowTally tally;
  std::string error;
  if (!ForEachDataRow(
          path,
          [&](const std::vector<std::string_view>& fields) {
            rows.emplace_back(fields.begin(), fields.end());
          },
          tally, error)) {
    throw std::runtime_error(error);
  }
  return rows;
}

void WritePart(const std::filesystem::path& from, const GeoBox& box,
               const std::filesystem::path& to, const FormatVersions& versions) {
  std::filesystem::create_directories(to);
  const auto inside = [&](const std::string& latitude, const std::string& longitude) {
    return box.Contains(Number(latitude), -Number(longitude));
  };
  Points vors;
  Points ndbs;
  Points fixes;
  {
    Regions regions;
    Writer nav(to / "nav.dat", versions.nav_);
    for (auto row : DataRows(from / "nav.dat.gz")) {
      const std::string code = row[0];
      if ((code != "2" && code != "3" && code != "12" && code != "13") || row.size() < 9 ||
          !inside(row[1], row[2])) {
        continue;
      }
      std::string region = "K1";
      if (code == "2" || code == "3") {
        region = regions.Next(code + row[7]);
        (code == "3" ? vors : ndbs)[row[7]].push_back(
            {row[7], Number(row[1]), -Number(row[2]), region});
      }
      if (versions.nav_ >= 1100) row.insert(row.begin() + 8, {"ENRT", region});
      nav.Row(Joined(row));
    }
  }
  {
    Regions regions;
    Writer fix(to / "fix.dat", versions.fix_);
    for (auto row : DataRows(from / "fix.dat.gz")) {
      if (row.size() != 3 || !inside(row[0], row[1])) continue;
      const std::string region = regions.Next(row[2]);
      fixes[row[2]].push_back({row[2], Number(row[0]), -Number(row[1]), region});
      if (versions.fix_ >= 1101) row.insert(row.end(), {"ENRT", region, "4530263"});
      if (versions.fix_ >= 1200) row.push_back(row[2] + " SPOKEN");
      fix.Row(Joined(row));
    }
  }
  {
    Writer awy(to / "awy.dat", versions.awy_);
    int n = 0;
    for (const auto& row : DataRows(from / "awy.dat.gz")) {
      if (row.size() != 10 || !inside(row[1], row[2]) || !inside(row[4], row[5])) continue;
      if (versions.awy_ < 1100) {
        awy.Row(Joined(row));
        continue;
      }
      // Each end as the importer matches a 640 end: a VOR first, then a
      // fix, then an NDB; an end matching none names a point nowhere.
      const auto end = [&](std::size_t at) {
        const double latitude = Number(row[at + 1]);
        const double west = -Number(row[at + 2]);
        if (const auto* vor = Nearest(vors, row[at], latitude, west)) {
          return row[at] + " " + vor->region + " 3";
        }
        if (const auto* fix = Nearest(fixes, row[at], latitude, west)) {
          return row[at] + " " + fix->region + " 11";
        }
        if (const auto* ndb = Nearest(ndbs, row[at], latitude, west)) {
          return row[at] + " " + ndb->region + " 2";
        }
        return row[at] + " ZZ 11";
      };
      // Some segments one way: the airway files have no direction.
      ++n;
      const char* direction = n % 5 == 0 ? "F" : n % 7 == 0 ? "B" : "N";
      awy.Row(end(0) + " " + end(3) + " " + direction + " " + row[6] + " " + row[7] + " " + row[8] +
              " " + row[9]);
    }
  }
  {
    Writer apt(to / "apt.dat", versions.apt_);
    bool keep = false;
    std::vector<std::string> header;
    for (const auto& row : DataRows(from / "apt.dat.gz")) {
      const std::string& code = row[0];
      if (code == "1" || code == "16" || code == "17") {
        header = row;
        keep = false;
        continue;
      }
      if (!header.empty()) {
        // The airport's first runway row tells whether it lies in the box.
        const std::size_t at = code == "100" ? 9 : code == "101" ? 4 : 2;
        keep = row.size() > at + 1 && inside(row[at], row[at + 1]);
        if (keep) {
          apt.Row(Joined(header));
          if (versions.apt_ >= 1200) apt.Row("1302 city Somewhere");
        }
        header.clear();
      }
      if (keep) apt.Row(Joined(row));
    }
  }
}

}  // namespace vx::nav::testing
