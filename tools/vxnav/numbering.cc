#include "numbering.h"

#include <deque>

#include "library/pair_number.h"

namespace vx::nav {
namespace {

void NumberVors(const VorSelection& vors, const std::vector<bool>& linked, Numbering& numbering) {
  std::deque<int> in_order(vors.library_.begin(), vors.library_.end());
  std::deque<int> unlinked;
  for (int vor : vors.library_) {
    if (!linked[static_cast<std::size_t>(vor)]) unlinked.push_back(vor);
  }
  const auto placed = [&](int vor) {
    return numbering.vor_number_[static_cast<std::size_t>(vor)] != 0;
  };
  std::size_t left = vors.library_.size();
  for (int number = 1; left > 0; ++number) {
    int vor = kBlankSlot;
    if (!library::IsWritablePairNumber(number)) {
      while (!unlinked.empty() && placed(unlinked.front())) unlinked.pop_front();
      if (!unlinked.empty()) vor = unlinked.front();
    } else {
      while (placed(in_order.front())) in_order.pop_front();
      vor = in_order.front();
    }
    numbering.vor_slots_.push_back(vor);
    if (vor != kBlankSlot) {
      numbering.vor_number_[static_cast<std::size_t>(vor)] = number;
      --left;
    }
  }
}

void NumberIntersections(const IntersectionSelection& intersections, Numbering& numbering) {
  std::size_t next = 0;
  for (int number = 1; next < intersections.chosen_.size(); ++number) {
    if (!library::IsWritablePairNumber(number)) {
      numbering.intersection_slots_.push_back(kBlankSlot);
      continue;
    }
    const int fix = intersections.chosen_[next++];
    numbering.intersection_slots_.push_back(fix);
    numbering.intersection_number_[static_cast<std::size_t>(fix)] = number;
  }
}

}  // namespace

int WritableNumbersUpTo(int limit) {
  int count = 0;
  for (int number = 1; number <= limit; ++number) {
    if (library::IsWritablePairNumber(number)) ++count;
  }
  return count;
}

Numbering NumberLibrary(std::size_t vor_count, std::size_t fix_count, const VorSelection& vors,
                        const LinkSet& links, const IntersectionSelection& intersections) {
  Numbering numbering;
  numbering.vor_number_.assign(vor_count, 0);
  numbering.intersection_number_.assign(fix_count, 0);
  NumberVors(vors, LinkedVors(links, vor_count), numbering);
  NumberIntersections(intersections, numbering);
  return numbering;
}

}  // namespace vx::nav
