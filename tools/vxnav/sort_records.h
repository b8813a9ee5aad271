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

// A list that comes nearly in order (X-Plane's fix.dat is sorted by name,
// the places of one name not) is put in order in place by insertion while
// that stays cheap: a move for every so many records at most.
constexpr std::size_t kRecordsPerInsertionMove = 16;

// True once items are in order by insertion; false, the list still a
// reordering of itself with equal records in their order, when that would
// take more than `budget` moves.
template <typename Item, typename Less>
bool SortedByInsertion(std::vector<Item>& items, Less less, std::size_t budget) {
  std::size_t moves = 0;
  for (std::size_t i = 1; i < items.size(); ++i) {
    if (!less(items[i], items[i - 1])) continue;
    Item held = std::move(items[i]);
    std::size_t hole = i;
    bool over = false;
    do {
      items[hole] = std::move(items[hole - 1]);
      --hole;
      over = ++moves > budget;
    } while (!over && hole > 0 && less(held, items[hole - 1]));
    items[hole] = std::move(held);
    if (over) return false;
  }
  return true;
}

// Sorts items by less, whose first criterion is the name name_of gives.
// Records that less holds equal keep the order they came in.
template <typename Item, typename NameOf, typename Less>
void SortRecords(std::vector<Item>& items, NameOf name_of, Less less) {
  if (SortedByInsertion(items, less, items.size() / kRecordsPerInsertionMove)) return;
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
