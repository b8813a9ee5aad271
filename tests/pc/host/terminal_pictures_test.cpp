// What the terminal is asked and how its answer is read; pictures as symbols.
#include "pc/host/terminal_pictures.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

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
  ASSERT_EQ(write(from_terminal[1], answer.data(), answer.size()),
            static_cast<ssize_t>(answer.size()));
  EXPECT_EQ(pc::host::DetectPictureMode(from_terminal[0], to_terminal[1]), GetParam().expected);
  // It asked for kitty graphics first, then the device attributes.
  char asked[128] = {};
  ssize_t n = read(to_terminal[0], asked, sizeof asked);
  EXPECT_EQ(std::string(asked, static_cast<size_t>(n)),
            "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[c");
  for (int fd : {to_terminal[0], to_terminal[1], from_terminal[0], from_terminal[1]}) close(fd);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DetectPictureModeTest,
    ::testing::Values(AnswerCase{"Vt340", "\x1b[?63;1;2;4;6;9;15;22c", PictureMode::kSixel},
                      AnswerCase{"SixelLast", "\x1b[?62;4c", PictureMode::kSixel},
                      AnswerCase{"Kitty", "\x1b_Gi=31;OK\x1b\\\x1b[?62;c", PictureMode::kKitty},
                      AnswerCase{"KittyRefused", "\x1b_Gi=31;ENOTSUPPORTED\x1b\\\x1b[?62;c",
                                 PictureMode::kSymbols},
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
            << "row " << row << " column " << column << " U+" << std::hex
            << static_cast<int>(cell.ch);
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

namespace {

// A kitty picture: zlib-compressed RGB in chunks of at most 4096 bytes of
// base64, the last one marked; put together and inflated, the pixels again.
TEST(PictureImage, KittyPicturesAreCompressedAndGiveThePixelsBack) {
  pc::host::Image picture(640, 350);
  for (int x = 0; x < 640; ++x) picture.Set(x, x * 349 / 639, 0xFF5555);
  std::string out = pc::host::PictureImage(picture, PictureMode::kKitty, 80, 25, 8, 16);
  ASSERT_TRUE(out.starts_with("\x1b_Ga=T,f=24,o=z,q=2,s=640,v=350,c=80,r=25,m="));
  EXPECT_LT(out.size(), picture.rgb.size() / 10);
  std::string data;
  size_t at = 0;
  bool last = false;
  while (!last) {
    size_t start = out.find('\x1b', at);
    size_t semicolon = out.find(';', start);
    size_t end = out.find("\x1b\\", semicolon);
    ASSERT_NE(end, std::string::npos);
    last = out.substr(start, semicolon - start).ends_with("m=0");
    ASSERT_LE(end - semicolon - 1, 4096u);
    data += out.substr(semicolon + 1, end - semicolon - 1);
    at = end + 2;
  }
  EXPECT_EQ(at, out.size());
  std::string packed;
  for (size_t i = 0; i + 3 < data.size(); i += 4) {
    auto value = [](char c) -> uint32_t {
      if (c >= 'A' && c <= 'Z') return static_cast<uint32_t>(c - 'A');
      if (c >= 'a' && c <= 'z') return static_cast<uint32_t>(c - 'a' + 26);
      if (c >= '0' && c <= '9') return static_cast<uint32_t>(c - '0' + 52);
      return c == '+' ? 62u : c == '/' ? 63u : 0u;
    };
    uint32_t v = value(data[i]) << 18 | value(data[i + 1]) << 12 | value(data[i + 2]) << 6 |
                 value(data[i + 3]);
    packed += static_cast<char>(v >> 16);
    if (data[i + 2] != '=') packed += static_cast<char>(v >> 8);
    if (data[i + 3] != '=') packed += static_cast<char>(v);
  }
  std::vector<uint8_t> pixels(picture.rgb.size());
  uLongf size = static_cast<uLongf>(pixels.size());
  ASSERT_EQ(uncompress(pixels.data(), &size, reinterpret_cast<const Bytef*>(packed.data()),
                       static_cast<uLong>(packed.size())),
            Z_OK);
  EXPECT_EQ(pixels, picture.rgb);
}

}  // namespace
