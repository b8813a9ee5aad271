// What the terminal is asked and how its answer is read; pictures as symbols.
#include "pc/host/terminal_pictures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace {

using pc::host::PictureMode;

struct AnswerCase {
  const char* name;
  std::string answer;
  PictureMode expected;
};

class DetectPictureModeTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(DetectPictureModeTest, ReadsTheTerminalsAnswer) {
  int to_terminal[2];
  int from_terminal[2];
  ASSERT_EQ(pipe(to_terminal), 0);
  ASSERT_EQ(pipe(from_terminal), 0);
  const std::string& answer = GetParam().answer;
  ASSERT_EQ(write(from_terminal[1], answer.data(), answer.size()), static_cast<ssize_t>(answer.size()));
  EXPECT_EQ(pc::host::DetectPictureMode(from_terminal[0], to_terminal[1]), GetParam().expected);
  // It asked for kitty graphics first, then the device attributes.
  char asked[128] = {};
  ssize_t n = read(to_terminal[0], asked, sizeof asked);
  EXPECT_EQ(std::string(asked, static_cast<size_t>(n)), "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[c");
  for (int fd : {to_terminal[0], to_terminal[1], from_terminal[0], from_terminal[1]}) close(fd);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DetectPictureModeTest,
    ::testing::Values(AnswerCase{"Vt340", "\x1b[?63;1;2;4;6;9;15;22c", PictureMode::kSixel},
                      AnswerCase{"SixelLast", "\x1b[?62;4c", PictureMode::kSixel},
                      AnswerCase{"Kitty", "\x1b_Gi=31;OK\x1b\\\x1b[?62;c", PictureMode::kKitty},
                      AnswerCase{"KittyRefused", "\x1b_Gi=31;ENOTSUPPORTED\x1b\\\x1b[?62;c", PictureMode::kSymbols},
                      AnswerCase{"PlainVt220", "\x1b[?62;1;6c", PictureMode::kSymbols},
                      AnswerCase{"FourteenIsNotFour", "\x1b[?64;14;44c", PictureMode::kSymbols},
                      AnswerCase{"NoAnswer", "", PictureMode::kSymbols},
                      AnswerCase{"CutShort", "\x1b[?63;4", PictureMode::kSymbols}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParsePictureMode, TheSettingsWordsAndNothingElse) {
  std::optional<PictureMode> mode = PictureMode::kText;
  EXPECT_TRUE(pc::host::ParsePictureMode("auto", mode));
  EXPECT_EQ(mode, std::nullopt);
  const std::pair<const char*, PictureMode> words[] = {{"sixel", PictureMode::kSixel},
                                                       {"kitty", PictureMode::kKitty},
                                                       {"symbols", PictureMode::kSymbols},
                                                       {"text", PictureMode::kText}};
  for (const auto& [word, expected] : words) {
    EXPECT_TRUE(pc::host::ParsePictureMode(word, mode)) << word;
    EXPECT_EQ(mode, expected) << word;
  }
  EXPECT_FALSE(pc::host::ParsePictureMode("Sixel", mode));
  EXPECT_FALSE(pc::host::ParsePictureMode("", mode));
}

// A yellow vertical line on black, four cells wide: symbols only in the
// line's column, coloured yellow on black; spaces elsewhere.
TEST(PictureSymbols, ShowTheLineInItsCellsInItsColour) {
  pc::host::Image picture(32, 16);
  for (int y = 0; y < 16; ++y) picture.Set(20, y, 0xFFFF55);
  std::vector<pc::host::SymbolCell> cells = pc::host::PictureSymbols(picture, 4, 2);
  ASSERT_EQ(cells.size(), 8u);
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 4; ++column) {
      const pc::host::SymbolCell& cell = cells[static_cast<size_t>(row * 4 + column)];
      if (column == 2) {
        EXPECT_NE(cell.ch, U' ') << row;
        EXPECT_EQ(cell.attr, 0x0E) << row;  // yellow on black
      } else {
        EXPECT_TRUE(cell.ch == U' ' || (cell.attr & 0x0F) == ((cell.attr >> 4) & 0x07))
            << "row " << row << " column " << column << " U+" << std::hex << static_cast<int>(cell.ch);
      }
    }
}

}  // namespace

namespace {

TEST(PicturesFromChain, TheAnswerHandedOnIsTakenOnceAndOnlyAsAWordOfTheSetting) {
  pc::host::HandPicturesOn(PictureMode::kSixel);
  EXPECT_EQ(pc::host::PicturesFromChain(), PictureMode::kSixel);
  EXPECT_EQ(pc::host::PicturesFromChain(), std::nullopt);
  setenv("VX_TERMINAL_PICTURES", "auto", 1);
  EXPECT_EQ(pc::host::PicturesFromChain(), std::nullopt);
  setenv("VX_TERMINAL_PICTURES", "bitmaps", 1);
  EXPECT_EQ(pc::host::PicturesFromChain(), std::nullopt);
  EXPECT_EQ(std::getenv("VX_TERMINAL_PICTURES"), nullptr);
}

}  // namespace
