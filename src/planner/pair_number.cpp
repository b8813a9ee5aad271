#include <array>
#include <utility>

#include "planner/planner_run.h"

namespace planner {

namespace {

constexpr int kPairBase = 250;
constexpr char kBlank = ' ';
constexpr unsigned char kZeroByte = 250;

// The bytes that stand for the six values a text line cannot carry: NUL,
// line feed, carriage return, end-of-file mark, double quote and comma.
constexpr std::array<std::pair<unsigned char, int>, 6> kEscapes{{
    {250, 0},
    {251, 10},
    {252, 13},
    {253, 26},
    {254, 34},
    {255, 44},
}};

int ValueOf(char c) {
  const auto code = static_cast<unsigned char>(c);
  for (const auto& [byte, value] : kEscapes)
    if (code == byte) return value;
  return code;
}

}  // namespace

int32_t PlannerRun::DecodePairNumber(std::string_view text) {
  size_t first = text.find_first_not_of(kBlank);
  text = first == std::string_view::npos
             ? std::string_view()
             : text.substr(first, text.find_last_not_of(kBlank) - first + 1);
  std::string pair(text);
  if (pair.size() < 2) pair = std::string(2, static_cast<char>(kZeroByte));
  // Only the first two characters are unescaped; every pair the files hold
  // has exactly two, so the last character is the second.
  int low = pair.size() == 2 ? ValueOf(pair[1]) : static_cast<unsigned char>(pair.back());
  return kPairBase * ValueOf(pair[0]) + low;
}

}  // namespace planner
