#include "worksheet/library/library_details.h"

namespace worksheet {

void LibraryDetailsTable::Clear() {
  for (LibraryDetails& d : entries_) d = LibraryDetails{};
  for (std::string& region : regions_) region.clear();
}

const std::string& LibraryDetailsTable::Region(int number) const {
  static const std::string kNone;
  if (number < 1 || number >= static_cast<int>(regions_.size())) return kNone;
  return regions_[static_cast<size_t>(number)];
}

void LibraryDetailsTable::SetRegion(int number, std::string region) {
  if (number >= 1 && number < static_cast<int>(regions_.size()))
    regions_[static_cast<size_t>(number)] = std::move(region);
}

const LibraryDetails& LibraryDetailsTable::Get(int number) const {
  if (number < 1 || number >= static_cast<int>(entries_.size())) return none_;
  return entries_[static_cast<size_t>(number)];
}

}  // namespace worksheet
