#include "library/record_slice.h"

#include <gtest/gtest.h>

#include <string>

namespace vx::library {
namespace {

TEST(RecordSlice, FindsRecordsByNumberFromOne) {
  const std::string file = "aaabbbcc";
  EXPECT_EQ(RecordSlice(file, 3, 1), "aaa");
  EXPECT_EQ(RecordSlice(file, 3, 2), "bbb");
  EXPECT_EQ(RecordSlice(file, 3, 3), "cc");  // partial: the decoder refuses it
  EXPECT_EQ(RecordSlice(file, 3, 4), "");
  EXPECT_EQ(RecordSlice(file, 3, 0), "");
  EXPECT_EQ(RecordSlice(file, 3, -5), "");
  EXPECT_EQ(RecordCount(file, 3), 2);
  EXPECT_EQ(RecordCount(file, 0), 0);
}

}  // namespace
}  // namespace vx::library
