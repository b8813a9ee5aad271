#include "winds/for_use.h"

#include <gtest/gtest.h>

namespace {

using winds::BulletinHeader;
using winds::InForUsePeriod;
using winds::UtcMoment;

BulletinHeader Header(const char* valid, const char* for_use) {
  BulletinHeader b;
  b.valid = valid;
  b.for_use = for_use;
  return b;
}

TEST(ForUsePeriod, ADepartureInsideItAndOnItsEdgesIsInside) {
  struct Case {
    const char* valid;
    const char* for_use;
    UtcMoment moment;
    bool inside;
  } const cases[] = {
      {"310600Z", "0200-0900Z", {31, 2 * 60}, true},
      {"310600Z", "0200-0900Z", {31, 9 * 60}, true},
      {"310600Z", "0200-0900Z", {31, 1 * 60 + 59}, false},
      {"310600Z", "0200-0900Z", {31, 9 * 60 + 1}, false},
      {"310600Z", "0200-0900Z", {30, 6 * 60}, false},  // the day before
      // Across midnight, and across the end of a month of 30 days.
      {"010000Z", "2000-0300Z", {30, 21 * 60, 30, 31}, true},
      {"010000Z", "2000-0300Z", {1, 2 * 60, 31, 30}, true},
      {"010000Z", "2000-0300Z", {1, 4 * 60, 31, 30}, false},
      {"010000Z", "2000-0300Z", {30, 21 * 60, 31, 30}, false},  // a day too early
      {"221800Z", "1400-2100Z", {22, 14 * 60}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InForUsePeriod(Header(c.valid, c.for_use), c.moment), c.inside)
        << c.valid << " " << c.for_use << " day " << c.moment.day << " " << c.moment.minute_of_day;
}

TEST(ForUsePeriod, UnknownWithoutTheTimes) {
  EXPECT_FALSE(InForUsePeriod(Header("", "0200-0900Z"), {}));
  EXPECT_FALSE(InForUsePeriod(Header("310600Z", ""), {}));
  EXPECT_FALSE(InForUsePeriod(Header("316000Z", "0200-0900Z"), {}));
}

}  // namespace
