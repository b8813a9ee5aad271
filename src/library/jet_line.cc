#include "library/jet_line.h"

#include "library/pair_number.h"

namespace vx::library {
namespace {

constexpr std::size_t kPairSize = 2;

std::string_view PairAt(std::string_view line, std::size_t at) {
  return at < line.size() ? line.substr(at, kPairSize) : std::string_view{};
}

// Length / 4 rounded to the nearest whole number, a half going to even.
std::size_t EntryCount(std::size_t length) {
  const std::size_t whole = length / kJetEntrySize;
  const std::size_t rest = length % kJetEntrySize;
  const std::size_t half = kJetEntrySize / 2;
  if (rest > half || (rest == half && whole % 2 == 1)) return whole + 1;
  return whole;
}

}  // namespace

std::optional<std::string> EncodeJetLine(const std::vector<JetLink>& links) {
  std::string line;
  for (const auto& link : links) {
    const auto vor = EncodePairNumber(link.vor_);
    const auto route = EncodePairNumber(link.route_);
    if (!vor || !route) return std::nullopt;
    line += *vor;
    line += *route;
  }
  return line;
}

std::vector<JetLink> DecodeJetLine(std::string_view line) {
  std::vector<JetLink> links(EntryCount(line.size()));
  for (std::size_t k = 0; k < links.size(); ++k) {
    const std::size_t at = k * kJetEntrySize;
    links[k].vor_ = DecodePairNumber(PairAt(line, at));
    links[k].route_ = DecodePairNumber(PairAt(line, at + kPairSize));
  }
  return links;
}

}  // namespace vx::library
