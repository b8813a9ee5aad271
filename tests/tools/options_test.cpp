#include "options.h"

#include <gtest/gtest.h>

namespace vx::nav {
namespace {

TEST(ParseOptions, ReadsThePresetTheBoxAndTheQuotas) {
  const auto us = ParseOptions({"--input", "in", "--output=out", "--preset", "us"});
  ASSERT_TRUE(us.options_) << us.error_;
  ASSERT_EQ(us.options_->inputs_.size(), 1U);
  EXPECT_EQ(us.options_->inputs_[0], "in");
  EXPECT_EQ(us.options_->output_, "out");
  EXPECT_EQ(us.options_->box_.south_, 24.0);
  EXPECT_EQ(us.options_->box_.west_, 125.0);
  EXPECT_EQ(us.options_->max_airports_, kDefaultMaxAirports);

  const auto box = ParseOptions(
      {"--box", "40,45.5,77,-3", "--input", "a", "--output", "b", "--max-airports", "0"});
  ASSERT_TRUE(box.options_) << box.error_;
  EXPECT_EQ(box.options_->box_.north_, 45.5);
  EXPECT_EQ(box.options_->box_.east_, -3.0);
  EXPECT_EQ(box.options_->max_airports_, 0);
  EXPECT_TRUE(box.options_->box_.Contains(45.5, -3.0));
  EXPECT_FALSE(box.options_->box_.Contains(45.6, 0.0));

  // Several inputs, in the order given.
  const auto two = ParseOptions(
      {"--input", "nasr.zip", "--input=ourairports", "--output", "o", "--preset", "us"});
  ASSERT_TRUE(two.options_) << two.error_;
  EXPECT_EQ(two.options_->inputs_, (std::vector<std::filesystem::path>{"nasr.zip", "ourairports"}));

  EXPECT_TRUE(ParseOptions({"--help"}).options_->help_);
}

TEST(ParseOptions, RefusesBadOptionsWithAMessage) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--input", "a", "--output", "b"}, "region"},
      {{"--output", "b", "--preset", "us"}, "--input"},
      {{"--input", "a", "--output", "b", "--preset", "eu"}, "unknown preset"},
      {{"--input", "a", "--output", "b", "--box", "1,2,3"}, "four numbers"},
      {{"--input", "a", "--output", "b", "--box", "1,2,x,4"}, "\"x\""},
      {{"--input", "a", "--output", "b", "--box", "50,24,125,66"}, "S <= N"},
      {{"--input", "a", "--output", "b", "--box", "24,50,66,125"}, "W >= E"},
      {{"--input", "a", "--output", "b", "--box", "24,95,125,66"}, "-90..90"},
      {{"--input", "a", "--output", "b", "--preset", "us", "--box", "1,2,3,1"}, "one region"},
      {{"--input", "a", "--output", "b", "--preset", "us", "--max-ndbs", "-1"}, "whole number"},
      {{"--input", "a", "--output", "b", "--preset"}, "needs a value"},
      {{"--fast"}, "unknown option"},
  };
  for (const auto& [arguments, message] : cases) {
    const auto parsed = ParseOptions(arguments);
    EXPECT_FALSE(parsed.options_) << message;
    EXPECT_NE(parsed.error_.find(message), std::string::npos) << parsed.error_;
  }
}

}  // namespace
}  // namespace vx::nav
