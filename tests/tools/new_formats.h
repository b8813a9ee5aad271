#pragma once
// Writes a part of navigation data in the 2013 formats (nav 810, fix 600,
// awy 640, apt 1000) again, in those formats or in the later ones, so that
// a test can show that both give one library. The later formats take what
// the old ones do not have from the data itself: every point gets an ICAO
// region (two points of one identifier get two), and every airway end the
// kind and region of the point the importer matches it with.

#include <filesystem>
#include <string>
#include <vector>

#include "geo.h"

namespace vx::nav::testing {

struct FormatVersions {
  int nav_ = 810;
  int fix_ = 600;
  int awy_ = 640;
  int apt_ = 1000;
};

// The rows of the files in from (nav.dat.gz ...) that lie in the box (an
// airway segment with both ends in it, an airport with its first runway in
// it), written to the folder to as nav.dat, fix.dat, awy.dat and apt.dat of
// the versions given.
// The data rows of an X-Plane file, split into fields, kept as text;
// throws on a file that cannot be read.
std::vector<std::vector<std::string>> DataRows(const std::filesystem::path& path);

void WritePart(const std::filesystem::path& from, const GeoBox& box,
               const std::filesystem::path& to, const FormatVersions& versions);

}  // namespace vx::nav::testing
