#include "library/data_cycle.h"

#include <array>
#include <charconv>

namespace vx::library {
namespace {

constexpr std::string_view kFirstLine = "vxnav library";
constexpr std::string_view kCycleWord = "cycle";
constexpr std::string_view kSourceWord = "source";
constexpr std::string_view kFileWord = "file";
constexpr std::string_view kNoCycle = "-";
constexpr std::string_view kLineEnd = "\r\n";

// AIRAC cycle 2001 came into force on 2 January 2020; every cycle lasts 28
// days, and a year's first cycle is the first to begin in it.
constexpr int kReferenceYear = 2020;
constexpr int kReferenceMonth = 1;
constexpr int kReferenceDay = 2;
constexpr int kMostCyclesInAYear = 14;

constexpr std::uint32_t kCrcPolynomial = 0xEDB88320U;
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1U) ? kCrcPolynomial ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}();

std::vector<std::string_view> Words(std::string_view line, std::size_t most) {
  std::vector<std::string_view> words;
  while (!line.empty()) {
    const auto start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    line.remove_prefix(start);
    if (words.size() + 1 == most) {  // the last takes the rest, blanks and all
      words.push_back(line);
      break;
    }
    const auto end = line.find(' ');
    words.push_back(line.substr(0, end));
    if (end == std::string_view::npos) break;
    line.remove_prefix(end);
  }
  return words;
}

template <typename Number>
bool ParseNumber(std::string_view text, Number& value, int base = 10) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::string_view CycleOrNone(std::string_view cycle) { return cycle.empty() ? kNoCycle : cycle; }
std::string CycleOrEmpty(std::string_view word) {
  return word == kNoCycle ? std::string() : std::string(word);
}

int YearOfDay(long day) {
  // Civil year of a day number (the inverse of DayNumber, year only).
  int year = static_cast<int>(1970 + day / 365);
  while (DayNumber(year, 1, 1) > day) --year;
  while (DayNumber(year + 1, 1, 1) <= day) ++year;
  return year;
}

}  // namespace

std::string EncodeDataCycle(const DataCycle& cycle) {
  std::string text = std::string(kFirstLine) + std::string(kLineEnd);
  text += std::string(kCycleWord) + " " + std::string(CycleOrNone(cycle.cycle_)) +
          std::string(kLineEnd);
  for (const auto& source : cycle.sources_) {
    text += std::string(kSourceWord) + " " + source.kind_ + " " + std::to_string(source.version_) +
            " " + std::string(CycleOrNone(source.cycle_)) + " " + source.path_ +
            std::string(kLineEnd);
  }
  for (const auto& file : cycle.files_) {
    std::array<char, 9> crc{};
    const auto [end, error] = std::to_chars(crc.data(), crc.data() + crc.size(), file.crc_, 16);
    text += std::string(kFileWord) + " " + file.name_ + " " + std::to_string(file.size_) + " " +
            std::string(crc.data(), end) + std::string(kLineEnd);
  }
  return text;
}

std::optional<DataCycle> DecodeDataCycle(std::string_view text) {
  DataCycle cycle;
  bool first = true;
  bool has_cycle = false;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first) {
      if (line != kFirstLine) return std::nullopt;
      first = false;
      continue;
    }
    const auto words = Words(line, 5);
    if (words.empty()) continue;
    if (words[0] == kCycleWord && words.size() == 2) {
      cycle.cycle_ = CycleOrEmpty(words[1]);
      has_cycle = true;
    } else if (words[0] == kSourceWord && words.size() == 5) {
      CycleSource source{std::string(words[1]), 0, CycleOrEmpty(words[3]), std::string(words[4])};
      if (!ParseNumber(words[2], source.version_)) return std::nullopt;
      cycle.sources_.push_back(std::move(source));
    } else if (words[0] == kFileWord && words.size() == 4) {
      CycleFileSum file{std::string(words[1]), 0, 0};
      if (!ParseNumber(words[2], file.size_) || !ParseNumber(words[3], file.crc_, 16)) {
        return std::nullopt;
      }
      cycle.files_.push_back(std::move(file));
    } else {
      return std::nullopt;
    }
  }
  if (first || !has_cycle) return std::nullopt;
  return cycle;
}

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t c = 0xFFFFFFFFU;
  for (const char byte : bytes) {
    c = kCrcTable[(c ^ static_cast<unsigned char>(byte)) & 0xFFU] ^ (c >> 8);
  }
  return c ^ 0xFFFFFFFFU;
}

long DayNumber(int year, int month, int day) {
  // Days from civil (proleptic Gregorian), counted from 1970-01-01.
  const int y = year - (month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int year_of_era = y - era * 400;
  const int day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return static_cast<long>(era) * 146097 + day_of_era - 719468;
}

std::optional<long> CycleFirstDay(std::string_view cycle) {
  int year = 0;
  int number = 0;
  if (cycle.size() != 7 || cycle[4] != '.' || !ParseNumber(cycle.substr(0, 4), year) ||
      !ParseNumber(cycle.substr(5), number) || number < 1 || number > kMostCyclesInAYear) {
    return std::nullopt;
  }
  const long reference = DayNumber(kReferenceYear, kReferenceMonth, kReferenceDay);
  const long new_year = DayNumber(year, 1, 1);
  // The first cycle to begin on or after the new year.
  long steps = (new_year - reference) / kCycleDays;
  while (reference + steps * kCycleDays < new_year) ++steps;
  while (reference + (steps - 1) * kCycleDays >= new_year) --steps;
  const long first = reference + (steps + number - 1) * kCycleDays;
  if (YearOfDay(first) != year) return std::nullopt;  // no 14th cycle that year
  return first;
}

std::string CycleOfDay(long day) {
  const long reference = DayNumber(kReferenceYear, kReferenceMonth, kReferenceDay);
  long steps = (day - reference) / kCycleDays;
  if (reference + steps * kCycleDays > day) --steps;  // division rounds toward zero
  const long first = reference + steps * kCycleDays;
  const int year = YearOfDay(first);
  // Cycles of that year that began before this one, this one included.
  long number = 1;
  while (YearOfDay(first - number * kCycleDays) == year) ++number;
  const std::string text = std::to_string(number);
  return std::to_string(year) + "." + (number < 10 ? "0" : "") + text;
}

std::string CycleText(std::string_view cycle, long today) {
  const auto first = CycleFirstDay(cycle);
  if (!first) return "data cycle unknown";
  std::string text = "data " + std::string(cycle);
  if (today >= *first + kCycleDays) text += " out of date";
  return text;
}

}  // namespace vx::library
