#include "winds/for_use.h"

#include <cctype>
#include <string_view>

namespace winds {

namespace {

constexpr int kMinutesPerDay = 24 * 60;
constexpr int kHalfMonth = 15;

bool Digits(std::string_view text) {
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

int Two(std::string_view text, size_t at) { return (text[at] - '0') * 10 + text[at + 1] - '0'; }

// "0600" as minutes after midnight; nullopt for another text.
std::optional<int> Clock(std::string_view text) {
  if (text.size() != 4 || !Digits(text)) return std::nullopt;
  int hours = Two(text, 0), minutes = Two(text, 2);
  if (hours > 24 || minutes > 59) return std::nullopt;
  return hours * 60 + minutes;
}

}  // namespace

std::optional<bool> InForUsePeriod(const BulletinHeader& bulletin, UtcMoment moment) {
  std::string_view valid = bulletin.valid, use = bulletin.for_use;
  if (valid.ends_with('Z')) valid.remove_suffix(1);
  if (use.ends_with('Z')) use.remove_suffix(1);
  if (valid.size() != 6 || !Digits(valid) || use.size() != 9 || use[4] != '-') return std::nullopt;
  std::optional<int> valid_time = Clock(valid.substr(2)), from = Clock(use.substr(0, 4)),
                     to = Clock(use.substr(5));
  if (!valid_time || !from || !to) return std::nullopt;
  // Minutes from the valid time: the period begins at or before it and
  // ends at or after it.
  int start = *from - *valid_time, end = *to - *valid_time;
  if (start > 0) start -= kMinutesPerDay;
  if (end < 0) end += kMinutesPerDay;
  int days = moment.day - Two(valid, 0);
  if (days < -kHalfMonth) days += moment.days_in_month_before;
  if (days > kHalfMonth) days -= moment.days_in_month;
  int at = days * kMinutesPerDay + moment.minute_of_day - *valid_time;
  return start <= at && at <= end;
}

}  // namespace winds
