#include "worksheet/library/library_details.h"

namespace worksheet {

void LibraryDetailsTable::Clear() {
  for (LibraryDetails& d : entries_) d = LibraryDetails{};
}

const LibraryDetails& LibraryDetailsTable::Get(int number) const {
  if (number < 1 || number >= static_cast<int>(entries_.size())) return none_;
  return entries_[static_cast<size_t>(number)];
}

}  // namespace worksheet
