#include "numbering.h"

#include <gtest/gtest.h>

namespace vx::nav {
namespace {

VorSelection Library(int count) {
  VorSelection vors;
  vors.in_library_.assign(static_cast<std::size_t>(count), true);
  for (int i = 0; i < count; ++i) vors.library_.push_back(i);
  return vors;
}

// Every VOR but `unlinked` has a link.
LinkSet LinksAllBut(int count, int unlinked) {
  LinkSet links;
  for (int i = 0; i + 1 < count; ++i) {
    if (i == unlinked || i + 1 == unlinked) continue;
    links.jet_[i].push_back({i + 1, 10});
  }
  return links;
}

TEST(NumberLibrary, GivesNumber32ToAVorWithoutLinks) {
  const int count = 40;
  const auto numbering = NumberLibrary(count, 0, Library(count), LinksAllBut(count, 35), {});
  ASSERT_EQ(numbering.vor_slots_.size(), 40U);
  EXPECT_EQ(numbering.vor_slots_[31], 35);  // number 32
  EXPECT_EQ(numbering.vor_number_[35], 32);
  EXPECT_EQ(numbering.vor_number_[31], 33);  // the others keep their order
  EXPECT_EQ(numbering.vor_number_[34], 36);
  EXPECT_EQ(numbering.vor_number_[36], 37);
}

TEST(NumberLibrary, LeavesNumber32BlankWhenEveryVorHasLinks) {
  const int count = 40;
  LinkSet links;
  for (int i = 0; i + 1 < count; ++i) links.jet_[i].push_back({i + 1, 10});
  const auto numbering = NumberLibrary(count, 0, Library(count), links, {});
  ASSERT_EQ(numbering.vor_slots_.size(), 41U);
  EXPECT_EQ(numbering.vor_slots_[31], kBlankSlot);
  EXPECT_EQ(numbering.vor_number_[31], 33);
  EXPECT_EQ(numbering.vor_number_[39], 41);
}

TEST(NumberLibrary, NeverGivesOutIntersectionNumbersThatNeedABlank) {
  IntersectionSelection fixes;
  for (int i = 0; i < 300; ++i) fixes.chosen_.push_back(i);
  const auto numbering = NumberLibrary(0, 300, {}, {}, fixes);
  ASSERT_EQ(numbering.intersection_slots_.size(), 302U);  // 32 and 282 left blank
  EXPECT_EQ(numbering.intersection_slots_[31], kBlankSlot);
  EXPECT_EQ(numbering.intersection_slots_[281], kBlankSlot);
  EXPECT_EQ(numbering.intersection_number_[31], 33);
  EXPECT_EQ(numbering.intersection_number_[299], 302);
  EXPECT_EQ(WritableNumbersUpTo(1500), 1494);
  EXPECT_EQ(WritableNumbersUpTo(3999), 3983);
}

}  // namespace
}  // namespace vx::nav
