#include "library/pair_number.h"

#include <gtest/gtest.h>

#include <string>

namespace vx::library {
namespace {

std::string Bytes(std::initializer_list<int> codes) {
  std::string text;
  for (int code : codes) text += static_cast<char>(code);
  return text;
}

struct DecodeCase {
  std::string text;
  int expected;
};

TEST(DecodePairNumber, DecodesEscapesBlanksAndShortTexts) {
  const DecodeCase cases[] = {
      {Bytes({250, 250}), 0},
      {Bytes({1, 255}), 294},
      {Bytes({251, 252}), 10 * 250 + 13},
      {Bytes({253, 254}), 26 * 250 + 34},
      {Bytes({249, 249}), 62499},
      {Bytes({' ', 65}), 0},  // blank in front: one character left
      {Bytes({65, ' '}), 0},  // blank behind
      {Bytes({65}), 0},       // one character
      {"", 0},
      {"  ", 0},
      {Bytes({' ', 1, 2, ' '}), 252},  // blanks around a pair are trimmed
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodePairNumber(c.text), c.expected) << "text size " << c.text.size();
  }
}

TEST(EncodePairNumber, EveryWritableValueRoundTripsWithoutForbiddenBytes) {
  int writable = 0;
  for (int value = 0; value <= kPairNumberMax; ++value) {
    const auto pair = EncodePairNumber(value);
    ASSERT_EQ(pair.has_value(), IsWritablePairNumber(value)) << value;
    if (!pair) continue;
    ++writable;
    ASSERT_EQ(pair->size(), 2U);
    for (char byte : *pair) {
      const auto code = static_cast<unsigned char>(byte);
      ASSERT_TRUE(code != 0 && code != 10 && code != 13 && code != 26 && code != 34 && code != 44 &&
                  code != 32)
          << value;
    }
    ASSERT_EQ(DecodePairNumber(*pair), value);
  }
  // Values with a blank in either byte: 250 with a high part of 32, and 249
  // more with a low part of 32 (the one counted twice left out).
  EXPECT_EQ(writable, 62500 - 250 - 249);
}

TEST(EncodePairNumber, RefusesValuesThatNeedABlankOrAreOutOfRange) {
  for (int value : {32, 282, 1032, 8000, 8100, 8249, -1, 62500}) {
    EXPECT_FALSE(EncodePairNumber(value).has_value()) << value;
  }
  EXPECT_EQ(*EncodePairNumber(44), Bytes({250, 255}));
  EXPECT_EQ(*EncodePairNumber(250 * 13 + 26), Bytes({252, 253}));
}

}  // namespace
}  // namespace vx::library
