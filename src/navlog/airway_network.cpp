#include "navlog/airway_network.h"

#include <algorithm>

#include "library/index_record.h"
#include "library/record_slice.h"

namespace navlog {

namespace {

namespace lib = vx::library;

constexpr int kLastVor = 1500;
constexpr int kIntersectionBase = 6000;
constexpr int kLastIntersection = 3999;

// The data of VOR n starts at the byte its index record names (from 1);
// nullopt when the record or the position is not in the files.
std::optional<size_t> DataStart(std::string_view index, std::string_view data, long n) {
  std::string_view record = lib::RecordSlice(index, lib::kIndexRecordSize, n);
  if (record.size() < lib::kIndexRecordSize) return std::nullopt;
  float position = lib::DecodeIndexRecord(record);
  if (!(position >= 1) || position > static_cast<float>(data.size())) return std::nullopt;
  return static_cast<size_t>(position) - 1;
}

// The line at a byte position; nullopt when no CR LF ends it.
std::optional<std::string_view> LineAt(std::string_view data, size_t at) {
  size_t end = data.find("\r\n", at);
  if (end == std::string_view::npos) return std::nullopt;
  return data.substr(at, end - at);
}

bool IsVor(int n) { return n >= 1 && n <= kLastVor; }

std::optional<int> IntersectionNumber(int n) {
  if (n <= kIntersectionBase || n > kIntersectionBase + kLastIntersection) return std::nullopt;
  return n - kIntersectionBase;
}

bool Passes(const lib::VictorLink& link, int intersection) {
  return std::find(link.intersections_.begin(), link.intersections_.end(), intersection) !=
         link.intersections_.end();
}

void Consider(std::optional<AirwayOfLeg>& best, int& best_number, char kind, int number, int mea) {
  if (best && best_number <= number) return;
  best = AirwayOfLeg{kind + std::to_string(number), mea};
  best_number = number;
}

}  // namespace

AirwayNetwork::AirwayNetwork(const AirwayFiles& files) {
  long vors = std::min<long>(kLastVor, lib::RecordCount(files.victor_index, lib::kIndexRecordSize));
  for (long n = 1; n <= vors; ++n) {
    std::optional<size_t> at = DataStart(files.victor_index, files.victor_data, n);
    std::vector<lib::VictorLink> links;
    while (at) {
      std::optional<std::string_view> line = LineAt(files.victor_data, *at);
      if (!line) {
        links.clear();  // a block cut short is not trusted
        break;
      }
      if (lib::IsVictorBlockEnd(*line)) break;
      links.push_back(lib::DecodeVictorLinkLine(*line));
      *at += line->size() + 2;
    }
    for (const lib::VictorLink& link : links)
      for (int x : link.intersections_) passing_[x].push_back(static_cast<int>(n));
    if (!links.empty()) victor_[static_cast<int>(n)] = std::move(links);
  }
  long jet_vors = std::min<long>(kLastVor, lib::RecordCount(files.jet_index, lib::kIndexRecordSize));
  for (long n = 1; n <= jet_vors; ++n) {
    std::optional<size_t> at = DataStart(files.jet_index, files.jet_data, n);
    std::optional<std::string_view> line = at ? LineAt(files.jet_data, *at) : std::nullopt;
    if (line && !line->empty()) jet_[static_cast<int>(n)] = lib::DecodeJetLine(*line);
  }
}

const std::vector<lib::VictorLink>& AirwayNetwork::VictorLinks(int vor) const {
  static const std::vector<lib::VictorLink> kNone;
  auto it = victor_.find(vor);
  return it == victor_.end() ? kNone : it->second;
}

const std::vector<lib::JetLink>& AirwayNetwork::JetLinks(int vor) const {
  static const std::vector<lib::JetLink> kNone;
  auto it = jet_.find(vor);
  return it == jet_.end() ? kNone : it->second;
}

const std::vector<int>& AirwayNetwork::VorsPassing(int intersection) const {
  static const std::vector<int> kNone;
  auto it = passing_.find(intersection);
  return it == passing_.end() ? kNone : it->second;
}

std::optional<AirwayOfLeg> LegAirway(const AirwayNetwork& network, int from, int to) {
  std::optional<AirwayOfLeg> best;
  int best_number = 0;
  if (IsVor(from) && IsVor(to)) {
    for (auto [a, b] : {std::pair{from, to}, std::pair{to, from}})
      for (const lib::VictorLink& link : network.VictorLinks(a))
        if (link.vor_ == b) Consider(best, best_number, 'V', link.airway_, link.mea_);
    if (best) return best;
    for (auto [a, b] : {std::pair{from, to}, std::pair{to, from}})
      for (const lib::JetLink& link : network.JetLinks(a))
        if (link.vor_ == b) Consider(best, best_number, 'J', link.route_, 0);
    return best;
  }
  // At least one end is an intersection: the segments through it.
  std::optional<int> x = IntersectionNumber(from);
  int other = to;
  if (!x) {
    x = IntersectionNumber(to);
    other = from;
  }
  if (!x) return std::nullopt;
  std::optional<int> y = IntersectionNumber(other);
  if (!y && !IsVor(other)) return std::nullopt;
  for (int vor : network.VorsPassing(*x))
    for (const lib::VictorLink& link : network.VictorLinks(vor)) {
      if (!Passes(link, *x)) continue;
      bool other_on_it = y ? Passes(link, *y) : (vor == other || link.vor_ == other);
      if (other_on_it) Consider(best, best_number, 'V', link.airway_, link.mea_);
    }
  return best;
}

}  // namespace navlog
