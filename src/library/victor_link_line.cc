#include "library/victor_link_line.h"

#include "library/pair_number.h"

namespace vx::library {
namespace {

constexpr std::size_t kPairSize = 2;
constexpr std::size_t kAirwayAt = 2;
constexpr std::size_t kMeaAt = 4;
constexpr std::size_t kBlockEndMaxSize = 2;

std::string_view PairAt(std::string_view line, std::size_t at) {
  return at < line.size() ? line.substr(at, kPairSize) : std::string_view{};
}

}  // namespace

std::optional<std::string> EncodeVictorLinkLine(const VictorLink& link) {
  std::string line;
  for (int value : {link.vor_, link.airway_, link.mea_}) {
    const auto pair = EncodePairNumber(value);
    if (!pair) return std::nullopt;
    line += *pair;
  }
  for (int intersection : link.intersections_) {
    const auto pair = EncodePairNumber(intersection);
    if (!pair) return std::nullopt;
    line += *pair;
  }
  return line;
}

VictorLink DecodeVictorLinkLine(std::string_view line) {
  VictorLink link;
  link.vor_ = DecodePairNumber(PairAt(line, 0));
  link.airway_ = DecodePairNumber(PairAt(line, kAirwayAt));
  link.mea_ = DecodePairNumber(PairAt(line, kMeaAt));
  for (std::size_t at = kVictorLinkHeadSize; at + kPairSize <= line.size(); at += kPairSize) {
    link.intersections_.push_back(DecodePairNumber(line.substr(at, kPairSize)));
  }
  return link;
}

bool IsVictorBlockEnd(std::string_view line) { return line.size() <= kBlockEndMaxSize; }

}  // namespace vx::library
