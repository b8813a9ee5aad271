#include "library/jet_line.h"

#include <gtest/gtest.h>

#include <string>

namespace vx::library {
namespace {

TEST(JetLine, RoundTripsEntries) {
  const std::vector<JetLink> links{{1, 45}, {1500, 80}, {250, 10}};
  const auto line = EncodeJetLine(links);
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(line->size(), 12U);
  const auto back = DecodeJetLine(*line);
  ASSERT_EQ(back.size(), 3U);
  for (std::size_t i = 0; i < links.size(); ++i) {
    EXPECT_EQ(back[i].vor_, links[i].vor_);
    EXPECT_EQ(back[i].route_, links[i].route_);
  }
  EXPECT_FALSE(EncodeJetLine({{1, 32}}).has_value());
}

TEST(JetLine, EntryCountIsLengthOverFourRoundedHalfToEven) {
  const std::pair<std::size_t, std::size_t> cases[] = {
      {0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {6, 2}, {10, 2}, {14, 4}, {48, 12},
  };
  for (const auto& [length, count] : cases) {
    EXPECT_EQ(DecodeJetLine(std::string(length, '\x01')).size(), count) << length;
  }
  // A partial last entry reads its missing pair as 0.
  const auto partial = DecodeJetLine(std::string("\x01\x02\x01\x03\x01\x04", 6));
  ASSERT_EQ(partial.size(), 2U);
  EXPECT_EQ(partial[1].vor_, 254);
  EXPECT_EQ(partial[1].route_, 0);
}

}  // namespace
}  // namespace vx::library
