#include "routefiles/airway_network.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <deque>

#include "common/basic_format.h"
#include "library/index_record.h"
#include "library/jet_line.h"
#include "library/library_files.h"
#include "library/victor_link_line.h"

namespace routefiles {

namespace {

namespace lib = common::library;

constexpr float kLowestLibraryPosition = 1;  // degrees; below it a VOR has no position
constexpr size_t kLongestWalk = 200;         // far beyond the 99 rows a route holds

std::optional<std::string> ReadWhole(pc::Dos& dos, const std::string& path) {
  int error = 0;
  std::optional<pc::DosFile> file = dos.Open(path, pc::Dos::OpenMode::kRead, error);
  if (!file) return std::nullopt;
  return file->Read(static_cast<size_t>(file->Size()));
}

// The line at a byte position counted from 1, without its CR LF.
std::optional<std::string_view> LineAt(std::string_view data, float position, size_t& next) {
  if (!(position >= 1) || position > static_cast<float>(data.size())) return std::nullopt;
  size_t start = static_cast<size_t>(common::RoundHalfEven(position)) - 1;
  if (start >= data.size()) return std::nullopt;
  size_t end = data.find('\n', start);
  if (end == std::string_view::npos) return std::nullopt;
  next = end + 1;
  std::string_view line = data.substr(start, end - start);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

std::string AirwayName(const Airway& airway) {
  return (airway.kind == AirwayKind::kVictor ? "V" : "J") + std::to_string(airway.number);
}

std::optional<Airway> ParseAirwayName(std::string_view word) {
  if (word.size() < 2) return std::nullopt;
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  if (letter != 'V' && letter != 'J') return std::nullopt;
  std::string_view digits = word.substr(1);
  int number = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (ec != std::errc() || end != digits.data() + digits.size() || number < 1) return std::nullopt;
  return Airway{letter == 'V' ? AirwayKind::kVictor : AirwayKind::kJet, number};
}

AirwayNetwork::AirwayNetwork(pc::Dos& dos, const common::WorksheetState& ws) {
  namespace files = vx::library;
  int vors = std::min(lib::kVorCount, static_cast<int>(ws.LibraryCount[1]));
  auto known = [&ws, vors](int n) {
    if (n < 1 || n > vors) return false;
    const common::WorksheetState::Position& pos = ws.VorPos[static_cast<size_t>(n)];
    return std::fabs(pos[0]) >= kLowestLibraryPosition && std::fabs(pos[1]) >= kLowestLibraryPosition;
  };
  for (AirwayKind kind : {AirwayKind::kVictor, AirwayKind::kJet}) {
    bool victor = kind == AirwayKind::kVictor;
    std::optional<std::string> index =
        ReadWhole(dos, ws.DataPath + std::string(victor ? files::kVictorIndexFileName : files::kJetIndexFileName));
    std::optional<std::string> data =
        ReadWhole(dos, ws.DataPath + std::string(victor ? files::kVictorDataFileName : files::kJetDataFileName));
    if (!index || !data) continue;
    for (int vor = 1; vor <= vors; ++vor) {
      size_t at = files::kIndexRecordSize * static_cast<size_t>(vor - 1);
      if (at + files::kIndexRecordSize > index->size()) break;
      float position = files::DecodeIndexRecord(std::string_view(*index).substr(at, files::kIndexRecordSize));
      size_t next = 0;
      if (!victor) {
        std::optional<std::string_view> line = LineAt(*data, position, next);
        if (!line) continue;
        for (const files::JetLink& link : files::DecodeJetLine(*line))
          if (known(link.vor_)) AddLink({kind, link.route_}, {vor, link.vor_});
        continue;
      }
      // A Victor block: link lines up to the end line; one cut short is not trusted.
      std::vector<files::VictorLink> links;
      bool ended = false;
      for (std::optional<std::string_view> line = LineAt(*data, position < 1 ? 1 : position, next); line;
           line = LineAt(*data, static_cast<float>(next + 1), next)) {
        if (files::IsVictorBlockEnd(*line)) {
          ended = true;
          break;
        }
        files::VictorLink link = files::DecodeVictorLinkLine(*line);
        if (known(link.vor_)) links.push_back(link);
      }
      if (!ended) continue;
      for (const files::VictorLink& link : links) {
        std::vector<int> chain{vor};
        for (int x : link.intersections_)
          if (x >= 1 && x <= files::kHighestIntersectionNumber) chain.push_back(lib::kIntersectionBase + x);
        chain.push_back(link.vor_);
        AddLink({kind, link.airway_}, chain);
      }
    }
  }
}

void AirwayNetwork::AddLink(const Airway& airway, const std::vector<int>& chain) {
  std::map<int, std::vector<int>>& legs = next_[airway];
  for (size_t i = 0; i + 1 < chain.size(); ++i) {
    std::vector<int>& on = legs[chain[i]];
    if (std::find(on.begin(), on.end(), chain[i + 1]) == on.end()) on.push_back(chain[i + 1]);
  }
}

std::optional<std::vector<int>> AirwayNetwork::Follow(const Airway& airway, int from, int to) const {
  auto found = next_.find(airway);
  if (found == next_.end() || from == to) return std::nullopt;
  const std::map<int, std::vector<int>>& legs = found->second;
  // Breadth first, so the fewest points win where an airway forks.
  std::map<int, int> came_from{{from, from}};
  std::deque<int> queue{from};
  while (!queue.empty() && came_from.size() < kLongestWalk * 10) {
    int point = queue.front();
    queue.pop_front();
    auto on = legs.find(point);
    if (on == legs.end()) continue;
    for (int next : on->second) {
      if (came_from.count(next)) continue;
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
  return std::nullopt;
}

bool AirwayNetwork::HasAirways(AirwayKind kind) const {
  for (const auto& [airway, legs] : next_)
    if (airway.kind == kind) return true;
  return false;
}

bool AirwayNetwork::Passes(const Airway& airway, int point) const {
  auto found = next_.find(airway);
  if (found == next_.end()) return false;
  if (found->second.count(point)) return true;
  for (const auto& [from, on] : found->second)
    if (std::find(on.begin(), on.end(), point) != on.end()) return true;
  return false;
}

std::vector<Airway> AirwayNetwork::AirwaysOfLeg(int from, int to) const {
  std::vector<Airway> airways;
  for (const auto& [airway, legs] : next_) {
    auto on = legs.find(from);
    if (on != legs.end() && std::find(on->second.begin(), on->second.end(), to) != on->second.end())
      airways.push_back(airway);
  }
  return airways;
}

}  // namespace routefiles
