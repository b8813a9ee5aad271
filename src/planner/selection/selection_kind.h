#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "common/worksheet_state.h"
#include "planner/selection/selection_index.h"

namespace planner {

// What the end of a candidate's name says to the filter: a VOR ("/V", or a
// 3-character identifier), "/N", "/O", another tag led by "/", or no "/"
// in the tag's first place (an airport).
enum class CandidateKind { kVor, kNdb, kOther, kSlashLead, kAirport };
inline constexpr size_t kCandidateKinds = 5;

// The tag is the last two characters of a name, or the whole of a shorter
// one; a 3-character identifier is a VOR's.
inline CandidateKind KindOf(const std::string& ident) {
  constexpr size_t kVorIdentLength = 3;
  constexpr size_t kTagLength = 2;
  const size_t n = ident.size();
  if (n == kVorIdentLength) return CandidateKind::kVor;
  if (n == 0 || ident[n < kTagLength ? 0 : n - kTagLength] != '/') return CandidateKind::kAirport;
  if (n < kTagLength) return CandidateKind::kSlashLead;  // the tag is "/" alone
  switch (ident[n - 1]) {
    case 'V':
      return CandidateKind::kVor;
    case 'N':
      return CandidateKind::kNdb;
    case 'O':
      return CandidateKind::kOther;
    default:
      return CandidateKind::kSlashLead;
  }
}

// The filter's tests that do not look at the window. Past the first (the
// library range), their outcome depends on the kind alone, so it is worked
// out once for each kind and then only looked up.
class KindFilter {
 public:
  explicit KindFilter(const SelectionSwitches& switches);
  bool Passes(int16_t navaid, const std::string& ident) const {
    if (vors_only_ && navaid > common::library::kVorCount) return false;
    if (every_kind_) return true;  // the name is not looked at
    return passes_[static_cast<size_t>(KindOf(ident))];
  }

 private:
  bool vors_only_;
  bool every_kind_;
  std::array<bool, kCandidateKinds> passes_{};
};

}  // namespace planner
