#include <gtest/gtest.h>

#include <string>

#include "library/pair_number.h"

namespace {

std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

TEST(DecodePairNumber, EscapesAndTrimmedBlanks) {
  struct Case {
    std::string text;
    int value;
  } cases[] = {
      {Bytes({250, 250}), 0},
      {Bytes({1, 255}), 294},              // 255 stands for the comma, 44
      {Bytes({251, 252}), 10 * 250 + 13},  // line feed, carriage return
      {Bytes({253, 254}), 26 * 250 + 34},  // end-of-file mark, double quote
      {Bytes({249, 249}), 62499},
      {Bytes({128, 200}), 128 * 250 + 200},  // high bytes stand for themselves
      {"AB", 65 * 250 + 66},
      {Bytes({' ', 5}), 0},  // a blank at either end leaves one character
      {Bytes({5, ' '}), 0},
      {"A", 0},
      {"", 0},
      {"  ", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(vx::library::DecodePairNumber(c.text), c.value) << c.value;
}

}  // namespace
