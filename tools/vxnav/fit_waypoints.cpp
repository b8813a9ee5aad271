#include "fit_waypoints.h"

#include <algorithm>

namespace vx::nav {
namespace {

int KindRank(AirportKind kind) {
  switch (kind) {
    case AirportKind::kLand:
      return 0;
    case AirportKind::kSeaplane:
      return 1;
    case AirportKind::kHeliport:
      return 2;
  }
  return 3;
}

// Public airports carry a 3-character identifier or a 4-letter ICAO code;
// private strips have 4-character codes with digits ("07MT").
bool HasPublicIdent(const std::string& ident) {
  constexpr std::size_t kLocalLength = 3;
  constexpr std::size_t kIcaoLength = 4;
  if (ident.size() == kLocalLength) return true;
  return ident.size() == kIcaoLength &&
         std::all_of(ident.begin(), ident.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// What ranks an airport, taken out once: comparing through the airport
// records themselves went to memory at nearly every step of the sort.
struct AirportRank {
  int kind_rank_;
  bool public_;
  double longest_runway_nm_;
  int runway_count_;
  int index_;
};

std::vector<int> RankedAirports(const SourceData& data, const Region& region) {
  std::vector<AirportRank> ranks;
  ranks.reserve(region.airports_.size());
  for (const int index : region.airports_) {
    const auto& airport = data.airports_[static_cast<std::size_t>(index)];
    ranks.push_back({KindRank(airport.kind_), HasPublicIdent(airport.ident_),
                     airport.longest_runway_nm_, airport.runway_count_, index});
  }
  std::stable_sort(ranks.begin(), ranks.end(), [](const AirportRank& a, const AirportRank& b) {
    if (a.kind_rank_ != b.kind_rank_) return a.kind_rank_ < b.kind_rank_;
    if (a.public_ != b.public_) return a.public_;
    if (a.longest_runway_nm_ != b.longest_runway_nm_) {
      return a.longest_runway_nm_ > b.longest_runway_nm_;
    }
    return a.runway_count_ > b.runway_count_;
  });
  std::vector<int> ranked;
  ranked.reserve(ranks.size());
  for (const auto& rank : ranks) ranked.push_back(rank.index_);
  return ranked;
}

std::vector<int> RankedNdbs(const SourceData& data, const Region& region,
                            const AirwayNetwork& network) {
  const auto on_airway = NdbsOnAirways(network, data.ndbs_.size());
  std::vector<int> ranked = region.ndbs_;
  std::stable_sort(ranked.begin(), ranked.end(), [&](int a, int b) {
    const auto ua = static_cast<std::size_t>(a);
    const auto ub = static_cast<std::size_t>(b);
    if (on_airway[ua] != on_airway[ub]) return static_cast<bool>(on_airway[ua]);
    return data.ndbs_[ua].range_nm_ > data.ndbs_[ub].range_nm_;
  });
  return ranked;
}

// Takes up to `wanted` more from a ranked list, limited by the room left.
class KindTaker {
 public:
  KindTaker(const std::vector<int>& ranked, int& room) : ranked_(ranked), room_(room) {}

  void Take(std::size_t wanted) {
    const std::size_t left = ranked_.size() - taken_;
    const std::size_t count = std::min({wanted, left, static_cast<std::size_t>(room_)});
    taken_ += count;
    room_ -= static_cast<int>(count);
  }

  void AppendTo(std::vector<WaypointPick>& picks, PickKind kind) const {
    for (std::size_t i = 0; i < taken_; ++i) picks.push_back({kind, ranked_[i]});
  }

 private:
  const std::vector<int>& ranked_;
  int& room_;
  std::size_t taken_ = 0;
};

std::size_t Quota(int value) { return static_cast<std::size_t>(std::max(value, 0)); }

}  // namespace

std::vector<WaypointPick> FitWaypoints(const SourceData& data, const Region& region,
                                       const AirwayNetwork& network,
                                       const std::vector<int>& vor_overflow,
                                       const std::vector<int>& fixes_left_over,
                                       const WaypointQuotas& quotas) {
  const auto airports = RankedAirports(data, region);
  const auto ndbs = RankedNdbs(data, region, network);
  int room = std::max(quotas.capacity_, 0);
  KindTaker airport_taker(airports, room);
  KindTaker ndb_taker(ndbs, room);
  KindTaker vor_taker(vor_overflow, room);
  KindTaker fix_taker(fixes_left_over, room);
  const auto all = static_cast<std::size_t>(room);

  airport_taker.Take(Quota(quotas.max_airports_));
  ndb_taker.Take(Quota(quotas.max_ndbs_));
  vor_taker.Take(all);
  fix_taker.Take(all);
  airport_taker.Take(all);
  ndb_taker.Take(all);

  std::vector<WaypointPick> picks;
  airport_taker.AppendTo(picks, PickKind::kAirport);
  ndb_taker.AppendTo(picks, PickKind::kNdb);
  vor_taker.AppendTo(picks, PickKind::kVor);
  fix_taker.AppendTo(picks, PickKind::kFix);
  return picks;
}

}  // namespace vx::nav
