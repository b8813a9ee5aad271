// Which bytes of a printer stream a printer takes as a page end.
#include "print_stream/job_framing.h"

#include <gtest/gtest.h>

namespace {

using print_stream::ByteRole;
using print_stream::JobFraming;

const std::string kEsc = "\x1b";

// The offsets of the form feeds that end pages.
std::vector<size_t> PageEnds(const std::string& stream) {
  JobFraming framing;
  std::vector<size_t> ends;
  for (size_t i = 0; i < stream.size(); ++i)
    if (framing.Feed(static_cast<uint8_t>(stream[i])) == ByteRole::kFormFeed) ends.push_back(i);
  return ends;
}

struct FramingCase {
  const char* name;
  std::string stream;
  std::vector<size_t> page_ends;
};

class Framing : public ::testing::TestWithParam<FramingCase> {};

// Every stream holds a 0Ch inside a command and one real form feed after it.
TEST_P(Framing, OnlyAFormFeedOutsideCommandsEndsAPage) {
  EXPECT_EQ(PageEnds(GetParam().stream), GetParam().page_ends);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, Framing,
    ::testing::Values(
        FramingCase{"Text", "a\fb\f", {1, 3}},
        FramingCase{"BitImageData", kEsc + "K\x03" + std::string(1, '\0') + "\f\f\f\f", {7}},
        FramingCase{"BitImageCount",
                    kEsc + "K\x0c" + std::string(1, '\0') + std::string(12, '\f') + "\f",
                    {16}},
        FramingCase{"LineSpacing", kEsc + "3\x0c\f", {3}},
        FramingCase{"DoubleDensity", kEsc + "L\x01" + std::string(1, '\0') + "\f\f", {5}},
        // ESC * m: 24-dot modes take three bytes a column.
        FramingCase{"EightDotMode", kEsc + "*\x01\x02" + std::string(1, '\0') + "\f\f\f", {7}},
        FramingCase{
            "TwentyFourDotMode", kEsc + "*\x27\x01" + std::string(1, '\0') + "\f\f\f\f", {8}},
        FramingCase{"ExtendedCommand", kEsc + "(C\x02" + std::string(1, '\0') + "\f\f\f", {7}},
        FramingCase{"PageLengthInInches", kEsc + "C" + std::string(1, '\0') + "\f\f", {4}},
        FramingCase{"PclRasterRow", kEsc + "*b2W\f\f\f", {7}},
        FramingCase{"PclJoinedRows", kEsc + "*b1w\f1W\f\f", {9}},
        FramingCase{"PclTransparentData", kEsc + "&p1X\f\f", {6}},
        FramingCase{"PclFont", kEsc + "(s1W\f\f", {6}},
        FramingCase{"PclSymbolSet", kEsc + "(8U\f", {4}},
        FramingCase{"PclJobLanguage", kEsc + "%-12345X\f", {9}},
        FramingCase{"PlainEscape", kEsc + "@\f", {2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JobFraming, ACommandEndsAtItsLastByteWithItsParts) {
  JobFraming framing(100);
  std::string stream = "x" + kEsc + "*b2W\xaa\xbb";
  std::vector<ByteRole> roles;
  for (char c : stream) roles.push_back(framing.Feed(static_cast<uint8_t>(c)));
  EXPECT_EQ(roles.front(), ByteRole::kText);
  EXPECT_EQ(roles.back(), ByteRole::kCommandEnd);
  EXPECT_EQ(std::count(roles.begin(), roles.end(), ByteRole::kInCommand), 6);
  const print_stream::Command& c = framing.LastCommand();
  EXPECT_EQ(c.offset, 101u);
  EXPECT_TRUE(c.pcl);
  EXPECT_EQ(c.group, 'b');
  ASSERT_EQ(c.parts.size(), 1u);
  EXPECT_EQ(c.parts[0].parameter, 'W');
  EXPECT_EQ(c.parts[0].value, 2);
  EXPECT_EQ(c.Data(c.parts[0]), "\xaa\xbb");
  EXPECT_FALSE(framing.InsideCommand());
}

TEST(JobFraming, ACutCommandSaysHowFarItCame) {
  struct Case {
    std::string stream;
    const char* cut;
  } cases[] = {
      {kEsc + "K\x90\x01" + std::string(10, 'x'),
       "ESC K (bit image): 400 dot columns announced, 10 there"},
      {kEsc + "K\x90", "ESC K (bit image) before its dot count"},
      {kEsc + "*b80W" + std::string(79, 'x'), "ESC *b80W (raster row): 79 bytes there"},
      {kEsc + "*t10", "a PCL command"},
      {kEsc + "3", "ESC 3 before its parameters"},
      {kEsc, "an ESC command"},
  };
  for (const Case& c : cases) {
    JobFraming framing;
    for (char b : c.stream) framing.Feed(static_cast<uint8_t>(b));
    EXPECT_TRUE(framing.InsideCommand());
    EXPECT_EQ(framing.CutCommand(), c.cut);
  }
}

TEST(JobFraming, AMalformedCommandEndsAtTheByteThatMadeNoSense) {
  JobFraming framing;
  std::string stream = kEsc + "*t1 ";
  ByteRole last{};
  for (char c : stream) last = framing.Feed(static_cast<uint8_t>(c));
  EXPECT_EQ(last, ByteRole::kCommandEnd);
  EXPECT_NE(framing.LastCommand().fault.find("malformed"), std::string::npos);
  EXPECT_EQ(framing.Feed('\f'), ByteRole::kFormFeed);  // and what follows is read as usual
  for (char c : kEsc + "*b99999W") last = framing.Feed(static_cast<uint8_t>(c));
  EXPECT_EQ(last, ByteRole::kCommandEnd);
  EXPECT_NE(framing.LastCommand().fault.find("99999 bytes"), std::string::npos);
}

}  // namespace
