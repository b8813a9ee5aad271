#pragma once
// Sorting a list of records of several strings each (fixes, airports,
// navaids) by a small key first: the sort moves pairs of a number and an
// index, and each record moves once, into its place. Moving the records
// themselves at every step of the sort was most of a reader's time.

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vx::nav {

// The first eight characters of a name packed into one number, first
// character highest: comparing the numbers compares those characters as
// text does (a shorter name is padded with the lowest byte), so the text
// itself need be compared only where the first eight agree.
inline std::uint64_t PackedPrefix(std::string_view name) {
  constexpr std::size_t kPacked = sizeof(std::uint64_t);
  std::uint64_t packed = 0;
  for (std::size_t i = 0; i < kPacked; ++i) {
    packed = packed << 8 | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0U);
  }
  return packed;
}

// Sorts items by less, whose first criterion is the name name_of gives.
// Records that less holds equal keep the order they came in.
template <typename Item, typename NameOf, typename Less>
void SortRecords(std::vector<Item>& items, NameOf name_of, Less less) {
  struct Slot {
    std::uint64_t prefix_;
    std::size_t index_;  // of the record that belongs here once sorted
  };
  std::vector<Slot> order;
  order.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i)
    order.push_back({PackedPrefix(name_of(items[i])), i});
  std::sort(order.begin(), order.end(), [&](const Slot& a, const Slot& b) {
    if (a.prefix_ != b.prefix_) return a.prefix_ < b.prefix_;
    const Item& x = items[a.index_];
    const Item& y = items[b.index_];
    if (less(x, y)) return true;
    if (less(y, x)) return false;
    return a.index_ < b.index_;
  });
  // Each cycle of the permutation in turn: a record's place is filled from
  // the record that belongs there, whose place is filled next.
  for (std::size_t start = 0; start < order.size(); ++start) {
    if (order[start].index_ == start) continue;
    Item held = std::move(items[start]);
    std::size_t at = start;
    for (;;) {
      const std::size_t from = order[at].index_;
      order[at].index_ = at;
      if (from == start) {
        items[at] = std::move(held);
        break;
      }
      items[at] = std::move(items[from]);
      at = from;
    }
  }
}

}  // namespace vx::nav
