#include "airway_network/airway_network.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <string_view>

#include "library/index_record.h"
#include "library/jet_line.h"
#include "library/library_files.h"
#include "library/record_slice.h"
#include "library/victor_link_line.h"

namespace airway_network {

namespace {

namespace lib = vx::library;

constexpr int kIntersectionBase = 6000;  // a route holds intersection n as 6000 + n
constexpr size_t kLongestWalk = 200;     // far beyond the 99 rows a route holds

// The line at a byte position counted from 1 (rounded, halves to even),
// without its CR LF; nullopt when the position is outside the data or no
// line feed ends the line.
std::optional<std::string_view> LineAt(std::string_view data, float position, size_t& next) {
  if (!(position >= 1) || position > static_cast<float>(data.size())) return std::nullopt;
  size_t start = static_cast<size_t>(std::nearbyint(position)) - 1;
  if (start >= data.size()) return std::nullopt;
  size_t end = data.find('\n', start);
  if (end == std::string_view::npos) return std::nullopt;
  next = end + 1;
  std::string_view line = data.substr(start, end - start);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// Where VOR n's data starts, as its index record holds it; 0 when the index
// has no record n.
float DataPosition(std::string_view index, int n) {
  std::string_view record = lib::RecordSlice(index, lib::kIndexRecordSize, n);
  return record.size() < lib::kIndexRecordSize ? 0 : lib::DecodeIndexRecord(record);
}

// VOR n's Victor links; none when its block reaches the end of the data
// without its end line (a block cut short is not trusted).
std::vector<lib::VictorLink> VictorBlock(std::string_view data, float position) {
  std::vector<lib::VictorLink> links;
  size_t next = 0;
  // An index position below 1 reads from the start of the data.
  for (std::optional<std::string_view> line = LineAt(data, position < 1 ? 1 : position, next); line;
       line = LineAt(data, static_cast<float>(next + 1), next)) {
    if (lib::IsVictorBlockEnd(*line)) return links;
    links.push_back(lib::DecodeVictorLinkLine(*line));
  }
  return {};
}

bool Holds(const std::vector<int>& chain, int point) {
  return std::find(chain.begin(), chain.end(), point) != chain.end();
}

}  // namespace

AirwayNetwork::AirwayNetwork(const AirwayFiles& files, const VorFilter& in_library) {
  auto vor = [&in_library](int n) {
    return n >= 1 && n <= lib::kVorCapacity && (!in_library || in_library(n));
  };
  long victor_vors = std::min<long>(lib::kVorCapacity,
                                    lib::RecordCount(files.victor_index, lib::kIndexRecordSize));
  for (int n = 1; n <= victor_vors; ++n) {
    if (!vor(n)) continue;
    for (const lib::VictorLink& link :
         VictorBlock(files.victor_data, DataPosition(files.victor_index, n))) {
      if (!vor(link.vor_)) continue;
      Link l{{AirwayKind::kVictor, link.airway_}, link.mea_, {n}};
      for (int x : link.intersections_)
        if (x >= 1 && x <= lib::kHighestIntersectionNumber)
          l.chain.push_back(kIntersectionBase + x);
      l.chain.push_back(link.vor_);
      AddLink(std::move(l));
    }
  }
  long jet_vors =
      std::min<long>(lib::kVorCapacity, lib::RecordCount(files.jet_index, lib::kIndexRecordSize));
  for (int n = 1; n <= jet_vors; ++n) {
    if (!vor(n)) continue;
    size_t next = 0;
    std::optional<std::string_view> line =
        LineAt(files.jet_data, DataPosition(files.jet_index, n), next);
    if (!line) continue;
    for (const lib::JetLink& link : lib::DecodeJetLine(*line))
      if (vor(link.vor_)) AddLink({{AirwayKind::kJet, link.route_}, 0, {n, link.vor_}});
  }
}

void AirwayNetwork::AddLink(Link link) {
  for (int point : link.chain) {
    std::vector<size_t>& through = through_[point];
    if (through.empty() || through.back() != links_.size()) through.push_back(links_.size());
  }
  links_.push_back(std::move(link));
}

std::optional<std::vector<int>> AirwayNetwork::Follow(const Airway& airway, int from,
                                                      int to) const {
  if (from == to) return std::nullopt;
  // Breadth first, so the fewest points win where an airway forks.
  std::map<int, int> came_from{{from, from}};
  std::deque<int> queue{from};
  while (!queue.empty() && came_from.size() < kLongestWalk * 10) {
    int point = queue.front();
    queue.pop_front();
    auto through = through_.find(point);
    if (through == through_.end()) continue;
    for (size_t l : through->second) {
      const Link& link = links_[l];
      if (link.airway != airway) continue;
      for (size_t i = 0; i + 1 < link.chain.size(); ++i) {
        int next = link.chain[i + 1];
        if (link.chain[i] != point || came_from.count(next)) continue;
        came_from[next] = point;
        if (next == to) {
          std::vector<int> path;
          for (int p = to; p != from; p = came_from[p]) path.push_back(p);
          std::reverse(path.begin(), path.end());
          if (path.size() > kLongestWalk) return std::nullopt;
          return path;
        }
        queue.push_back(next);
      }
    }
  }
  return std::nullopt;
}

bool AirwayNetwork::HasAirways(AirwayKind kind) const {
  return std::any_of(links_.begin(), links_.end(),
                     [kind](const Link& l) { return l.airway.kind == kind; });
}

std::vector<std::vector<int>> AirwayNetwork::Chains(AirwayKind kind) const {
  std::vector<std::vector<int>> chains;
  for (const Link& l : links_)
    if (l.airway.kind == kind) chains.push_back(l.chain);
  return chains;
}

bool AirwayNetwork::Passes(const Airway& airway, int point) const {
  auto through = through_.find(point);
  if (through == through_.end()) return false;
  return std::any_of(through->second.begin(), through->second.end(),
                     [&](size_t l) { return links_[l].airway == airway; });
}

std::vector<AirwayNetwork::LinkOfLeg> AirwayNetwork::LinksOfLeg(int from, int to) const {
  std::vector<LinkOfLeg> on;
  auto through = through_.find(from);
  if (from == to || through == through_.end()) return on;
  for (size_t l : through->second) {
    const std::vector<int>& chain = links_[l].chain;
    if (!Holds(chain, to)) continue;
    bool straight = false;
    for (size_t i = 0; i + 1 < chain.size(); ++i)
      straight = straight || (chain[i] == from && chain[i + 1] == to);
    on.push_back({links_[l].airway, links_[l].mea_ft, straight});
  }
  return on;
}

std::vector<Airway> AirwayNetwork::AirwaysOfLeg(int from, int to) const {
  std::vector<Airway> airways;
  for (const LinkOfLeg& link : LinksOfLeg(from, to))
    if (link.straight) airways.push_back(link.airway);
  std::sort(airways.begin(), airways.end());
  airways.erase(std::unique(airways.begin(), airways.end()), airways.end());
  return airways;
}

std::optional<AirwayOfLeg> LegAirway(const AirwayNetwork& network, int from, int to) {
  std::vector<AirwayNetwork::LinkOfLeg> on = network.LinksOfLeg(from, to);
  auto best = std::min_element(on.begin(), on.end(),
                               [](const auto& a, const auto& b) { return a.airway < b.airway; });
  if (best == on.end()) return std::nullopt;
  return AirwayOfLeg{AirwayName(best->airway), best->mea_ft};
}

}  // namespace airway_network
