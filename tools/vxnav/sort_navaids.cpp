#include "sort_navaids.h"

#include <string_view>
#include <tuple>

#include "sort_records.h"

namespace vx::nav {
namespace {

template <typename Navaid>
void SortByPlace(std::vector<Navaid>& navaids) {
  const auto key = [](const Navaid& n) {
    return std::tie(n.ident_, n.latitude_, n.longitude_, n.name_);
  };
  SortRecords(
      navaids, [](const Navaid& n) -> std::string_view { return n.ident_; },
      [&](const Navaid& a, const Navaid& b) { return key(a) < key(b); });
}

}  // namespace

void SortNavaids(std::vector<SourceVor>& vors, std::vector<SourceNdb>& ndbs) {
  SortByPlace(vors);
  SortByPlace(ndbs);
}

}  // namespace vx::nav
