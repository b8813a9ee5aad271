#pragma once
#include <optional>

#include "winds/forecast.h"

namespace winds {

// A moment as the bulletin can place it: a day of the month and the
// minutes after midnight UTC, with the lengths of its month and of the one
// before (a bulletin names days only).
struct UtcMoment {
  int day = 1;
  int minute_of_day = 0;
  int days_in_month = 31;
  int days_in_month_before = 31;
};

// Whether the moment falls inside the bulletin's FOR USE period (0200-0900Z
// around VALID 310600Z, across midnight where it runs so); nullopt when the
// header does not give both.
std::optional<bool> InForUsePeriod(const BulletinHeader& bulletin, UtcMoment moment);

}  // namespace winds
