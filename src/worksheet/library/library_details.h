#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/worksheet_state.h"

namespace worksheet {

// What the worksheet knows of a library entry beyond the block, read from the
// library files at start: for searching and for the row texts.
struct LibraryDetails {
  std::string ident;       // VOR identifier, or bytes 25..27 of a waypoint record
  std::string full_ident;  // "KSEA"; empty for VORs
  std::string name;        // "SEATTLE VORTAC", "SEATTLE-TACOMA INTL"
  std::string city;
  std::string state;
  std::string frequency;  // a VOR's "116.30" (MHz), an NDB's "396" (kHz); empty for none
};

// Indexed by library number 1..5000; entries beyond LibraryCount are empty.
class LibraryDetailsTable {
 public:
  LibraryDetailsTable() : entries_(common::library::kLastUserWaypoint + 1) {}

  void Clear();
  LibraryDetails& At(int number) { return entries_[static_cast<size_t>(number)]; }
  // Empty details for a number outside 1..5000.
  const LibraryDetails& Get(int number) const;
  // The ICAO region ("K1") of library number n (1..4500) or intersection
  // n - 6000, from the region file beside the library; empty when unknown.
  const std::string& Region(int number) const;
  void SetRegion(int number, std::string region);

 private:
  std::vector<LibraryDetails> entries_;
  LibraryDetails none_;
  std::vector<std::string> regions_ = std::vector<std::string>(
      common::library::kIntersectionBase + common::library::kIntersectionCount + 1);
};

}  // namespace worksheet
