// Sorting records by a packed name first: the same order as a stable sort
// by the full comparison, where names share their first eight characters,
// are shorter than eight, or are equal with records told apart further on.

#include "sort_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vx::nav {
namespace {

struct Record {
  std::string name;
  int rank;
  int input;  // the order it came in: told apart by nothing the sort looks at
};

bool ByNameAndRank(const Record& a, const Record& b) {
  if (a.name != b.name) return a.name < b.name;
  return a.rank < b.rank;
}

// In any order, nearly in order (put in order by insertion), and in order
// but for one record far from its place (insertion given up half way).
TEST(SortRecords, SortsAsAStableSortByTheWholeComparison) {
  const std::vector<std::string> names = {"ABCDEFGH1", "ABCDEFGH0", "ABCDEFGH", "ABC",      "AB",
                                          "",          "ZZ",        "\xC4XY",   "ABCDEFGHI"};
  std::vector<Record> any_order;
  for (int i = 0; i < 400; ++i) {
    any_order.push_back({names[static_cast<std::size_t>(i * 7 % 9)], i * 13 % 5, i});
  }
  auto nearly = any_order;
  std::stable_sort(nearly.begin(), nearly.end(), ByNameAndRank);
  for (std::size_t i = 10; i + 1 < nearly.size(); i += 50) std::swap(nearly[i], nearly[i + 1]);
  auto one_far = nearly;
  std::stable_sort(one_far.begin(), one_far.end(), ByNameAndRank);
  std::rotate(one_far.begin(), one_far.end() - 1, one_far.end());  // the last first
  for (auto records : {any_order, nearly, one_far}) {
    for (std::size_t i = 0; i < records.size(); ++i) records[i].input = static_cast<int>(i);
    auto expected = records;
    std::stable_sort(expected.begin(), expected.end(), ByNameAndRank);
    SortRecords(
        records, [](const Record& r) -> std::string_view { return r.name; }, ByNameAndRank);
    ASSERT_EQ(records.size(), expected.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(records[i].input, expected[i].input) << "at " << i << ": " << records[i].name;
    }
  }
}

}  // namespace
}  // namespace vx::nav
