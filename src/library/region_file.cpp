#include "library/region_file.h"

namespace vx::library {

std::string EncodeRegionRecord(std::string_view region) {
  std::string record(region.substr(0, kRegionRecordSize));
  record.resize(kRegionRecordSize, ' ');
  return record;
}

std::string RegionOfRecord(std::string_view file, int r) {
  if (r < 1) return "";
  std::size_t at = static_cast<std::size_t>(r - 1) * kRegionRecordSize;
  if (at + kRegionRecordSize > file.size()) return "";
  std::string region(file.substr(at, kRegionRecordSize));
  while (!region.empty() && region.back() == ' ') region.pop_back();
  return region;
}

}  // namespace vx::library
