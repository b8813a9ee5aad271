#include "loran/basic_value.h"

#include <gtest/gtest.h>

namespace {

TEST(BasicValue, ReadsLikeVal) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"", 0},
               {"abc", 0},
               {"-", 0},
               {"42", 42},
               {" 1 2 3", 123},
               {"-3", -3},
               {"12.5x", 12.5},
               {"1.2.3", 1.2},
               {"+7", 7},
               {"118 24.50", 11824.5},
               {"34 05.12", 3405.12}};
  for (const Case& c : cases) EXPECT_NEAR(loran::BasicValue(c.text), c.value, 1e-9) << c.text;
}

}  // namespace
