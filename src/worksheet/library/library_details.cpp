#include "worksheet/library/library_details.h"

#include <cctype>

namespace worksheet {

void LibraryDetailsTable::Clear() {
  for (LibraryDetails& d : entries_) d = LibraryDetails{};
}

const LibraryDetails& LibraryDetailsTable::Get(int number) const {
  if (number < 1 || number >= static_cast<int>(entries_.size())) return none_;
  return entries_[static_cast<size_t>(number)];
}

std::string Trimmed(std::string_view text) {
  auto pad = [](char c) { return c == ' ' || c == '\0'; };
  while (!text.empty() && pad(text.front())) text.remove_prefix(1);
  while (!text.empty() && pad(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace worksheet
