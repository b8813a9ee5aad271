#pragma once
#include <array>
#include <string>
#include <string_view>

#include "loran/loran_tables.h"
#include "pc/dos.h"

namespace loran {

using RouteSetNameList = std::array<std::string, kRouteSetCount + 1>;  // 1..40

// The route set file in the current directory: record n is position n. A
// record beyond the end of the file reads as zeros, a free position.
class RouteSetFile {
 public:
  static constexpr std::string_view kFileName = "vxazl.dat";

  explicit RouteSetFile(pc::Dos& dos) : dos_(dos) {}

  // The names of positions 1..40. False when the file cannot be read.
  bool ReadNames(RouteSetNameList& names);
  // Record position (from 1). False when the file cannot be read; a file
  // that does not exist reads as free positions.
  bool ReadRecord(int position, std::string& record);
  // Puts the 400 bytes at the position, lengthening the file as needed.
  // True only when the new file is on the disk in place of the old.
  bool WriteRecord(int position, std::string_view record);

 private:
  // The whole file; empty when it does not exist. False on a read failure.
  bool ReadAll(std::string& bytes);

  pc::Dos& dos_;
};

}  // namespace loran
