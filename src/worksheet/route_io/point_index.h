#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/worksheet_state.h"
#include "worksheet/library/library_details.h"

namespace worksheet {

// Every identifier a word may name library number n (1..5000) by, upper
// case and none empty: its 3-character and full ones, its 12-character name
// and the part of that before a waypoint's kind tag.
std::vector<std::string> LibraryIdentifiers(const common::WorksheetState& ws,
                                            const LibraryDetailsTable& details, int n);

// The library's points and airway intersections by the words a route
// string names them with, built at the first lookup and kept for a whole
// entry: a word is then a lookup, where searching the library anew made a
// row text for every library number.
class PointIndex {
 public:
  PointIndex(const common::WorksheetState& ws, const LibraryDetailsTable& details);

  // The library numbers a point word may stand for, in library order, then
  // the intersections of that name: the points whose identifier (or a
  // fix's whole name) it is; "#N" names number N. Those whose identifier
  // is the word itself come first ("SEA" the VOR, not the airport KSEA).
  std::vector<int> Candidates(const std::string& word) const;

  // Whether the pilot's search finds a point for the whole entry
  // (FindPoints is not empty): "SAN FRAN SFO" is a name, not a route string.
  bool NamesAPoint(std::string_view entry) const;

 private:
  using Numbers = std::vector<int>;
  void Build() const;
  static const Numbers& Find(const std::unordered_map<std::string, Numbers>& map,
                             const std::string& key);

  const common::WorksheetState& ws_;
  const LibraryDetailsTable& details_;
  // What the pilot's search takes as naming a point outright: a VOR's
  // identifier, a point's own 3-character one, a full one, a row's name.
  mutable bool built_ = false;
  mutable std::unordered_map<std::string, Numbers> named_;
  // Every identifier a route string word may be: the 3-character and full
  // ones, the 12-character name and its part before the kind tag.
  mutable std::unordered_map<std::string, Numbers> idents_;
  mutable std::unordered_map<std::string, Numbers> intersections_;
  // The names and short names (before the kind tag) the search finds by
  // their beginnings, sorted.
  mutable std::vector<std::string> beginnings_;
};

}  // namespace worksheet
