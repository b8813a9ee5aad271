// Reading printer streams into pages.
#include "stream_decoder.h"

#include <gtest/gtest.h>

namespace {

using vxprint::DecodePrintStream;
using vxprint::kUnitsPerInch;

const std::string kEsc = "\x1b";

TEST(StreamDecoder, BitImagesSitAtTheHeadPositionInSixtyBySeventyTwoDots) {
  auto d = DecodePrintStream(kEsc + "3\x18" + "\r\n" + kEsc + "K\x02" + std::string(1, '\0') +
                             "\xaa\x55" + kEsc + "K\x01" + std::string(1, '\0') + "\x0f");
  ASSERT_FALSE(d.error);
  ASSERT_EQ(d.pages.size(), 1u);
  const auto& dots = d.pages[0].dots;
  ASSERT_EQ(dots.size(), 2u);
  EXPECT_EQ(dots[0].y, kUnitsPerInch * 24 / 216);
  EXPECT_EQ(dots[0].x, 0);
  EXPECT_TRUE(dots[0].columns);
  EXPECT_EQ(dots[0].dpi_x, 60);
  EXPECT_EQ(dots[0].dpi_y, 72);
  EXPECT_EQ(dots[0].bytes, "\xaa\x55");
  EXPECT_EQ(dots[1].x, kUnitsPerInch * 2 / 60);  // after the two columns
}

TEST(StreamDecoder, TextGoesTenCharactersAnInchOnLinesOfTheSpacingSet) {
  auto d = DecodePrintStream("AB\r\nC\tD\bE\x07\r\n" + kEsc + "@" + "F");
  ASSERT_FALSE(d.error);
  ASSERT_EQ(d.pages.size(), 1u);
  const auto& t = d.pages[0].text;
  ASSERT_EQ(t.size(), 6u);
  const int64_t col = kUnitsPerInch / 10, line = kUnitsPerInch / 6;
  EXPECT_EQ(t[1].ch, 'B');
  EXPECT_EQ(t[1].x, col);
  EXPECT_EQ(t[2].y, line);
  EXPECT_EQ(t[3].ch, 'D');
  EXPECT_EQ(t[3].x, 8 * col);  // tab stops every 8 columns
  EXPECT_EQ(t[4].x, 8 * col);  // backspace, then E over D
  EXPECT_EQ(t[5].y, 2 * line);
}

TEST(StreamDecoder, FormFeedsEndPagesAndABlankSheetIsStillASheet) {
  auto d = DecodePrintStream("one\f\ftwo\fthree");
  ASSERT_FALSE(d.error);
  ASSERT_EQ(d.pages.size(), 4u);
  EXPECT_EQ(d.pages[0].text.size(), 3u);
  EXPECT_TRUE(d.pages[1].Empty());
  EXPECT_EQ(d.pages[3].text.size(), 5u);  // the last page without a form feed
  EXPECT_EQ(DecodePrintStream("x\f").pages.size(), 1u);
  EXPECT_EQ(DecodePrintStream("").pages.size(), 0u);
}

TEST(StreamDecoder, LinesBeyondTheSheetGoOnToTheNextOne) {
  std::string s = "top";
  for (int i = 0; i < 66; ++i) s += "\r\n";
  s += "next";
  auto d = DecodePrintStream(s);
  ASSERT_EQ(d.pages.size(), 2u);
  EXPECT_EQ(d.pages[1].text[0].y, 0);
}

TEST(StreamDecoder, PclRowsRunDownAtTheStatedResolution) {
  auto d = DecodePrintStream(kEsc + "*t100R" + kEsc + "*r1A" + kEsc + "*b2W\xff\x01" + kEsc +
                             "*b0m1W\x80" + kEsc + "*rB\f");
  ASSERT_FALSE(d.error) << d.error->message;
  ASSERT_EQ(d.pages.size(), 1u);
  const auto& dots = d.pages[0].dots;
  ASSERT_EQ(dots.size(), 2u);
  EXPECT_FALSE(dots[0].columns);
  EXPECT_EQ(dots[0].dpi_x, 100);
  EXPECT_EQ(dots[0].bytes, "\xff\x01");
  EXPECT_EQ(dots[1].y, kUnitsPerInch / 100);
  EXPECT_EQ(dots[1].bytes, "\x80");
}

TEST(StreamDecoder, PclResetEjectsAPageInProgress) {
  auto d = DecodePrintStream("text" + kEsc + "E" + kEsc + "E" + "more");
  ASSERT_FALSE(d.error);
  EXPECT_EQ(d.pages.size(), 2u);
}

struct BadCase {
  const char* name;
  std::string bytes;
  size_t offset;
  const char* message;  // a part of it
  size_t pages;         // kept
};

class BadStream : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadStream, NamesTheOffsetAndKeepsThePagesBefore) {
  const BadCase& c = GetParam();
  auto d = DecodePrintStream(c.bytes);
  ASSERT_TRUE(d.error);
  EXPECT_EQ(d.error->offset, c.offset);
  EXPECT_NE(d.error->message.find(c.message), std::string::npos) << d.error->message;
  EXPECT_EQ(d.pages.size(), c.pages);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, BadStream,
    ::testing::Values(BadCase{"UnknownEscape", "page\fab" + kEsc + "Vq", 7,
                              "unsupported printer command ESC 'V'", 2},
                      BadCase{"CutOffBitImage", "p\f" + kEsc + "K\x90\x01" + std::string(10, 'x'),
                              2, "ESC K (bit image): 400 dot columns announced, 10 there", 1},
                      BadCase{"CutOffCount", kEsc + "K\x90", 0, "before its dot count", 0},
                      BadCase{"CutOffEscape", "abc" + kEsc, 3, "ends inside an ESC command", 1},
                      BadCase{"CutOffLineSpacing", kEsc + "3", 0, "ESC 3", 0},
                      BadCase{"CutOffRasterRow", kEsc + "*b80W" + std::string(79, '\xff'), 0,
                              "79 bytes there", 0},
                      BadCase{"CutOffPclNumber", kEsc + "*t10", 0, "inside a PCL command", 0},
                      BadCase{"OddResolution", kEsc + "*t123R", 0, "123 dots an inch", 0},
                      BadCase{"CompressedRows", kEsc + "*b2M", 0, "compressed", 0},
                      BadCase{"MalformedPcl", kEsc + "*t1 00R", 0, "malformed", 0},
                      BadCase{"LongNumber", kEsc + "*b1234567890W", 0, "over-long", 0},
                      BadCase{"HugeRow", kEsc + "*b99999W", 0, "data of 99999 bytes", 0},
                      BadCase{"UnknownPcl", kEsc + "*p100X", 0,
                              "unsupported PCL command ESC *p100X", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A screen-dump-like stream of both kinds, to cut and to split.
std::string MixedStream() {
  std::string s = kEsc + "3\x18";
  for (int line = 0; line < 3; ++line)
    s += "\r\n" + kEsc + "K\x05" + std::string(1, '\0') + "\x01\x02\x03\x04\x05";
  s += "\f" + kEsc + "@" + "Text line\r\n\f";
  s += kEsc + "*t100R" + kEsc + "*r1A";
  for (int row = 0; row < 3; ++row)
    s += kEsc + "*b3W" + std::string(3, static_cast<char>(0x11 * row));
  return s + kEsc + "*rB\f";
}

bool SamePages(const std::vector<vxprint::Page>& a, const std::vector<vxprint::Page>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].dots.size() != b[i].dots.size() || a[i].text.size() != b[i].text.size()) return false;
    for (size_t j = 0; j < a[i].dots.size(); ++j) {
      const auto &p = a[i].dots[j], &q = b[i].dots[j];
      if (p.x != q.x || p.y != q.y || p.bytes != q.bytes || p.dpi_x != q.dpi_x ||
          p.columns != q.columns)
        return false;
    }
    for (size_t j = 0; j < a[i].text.size(); ++j)
      if (a[i].text[j].x != b[i].text[j].x || a[i].text[j].y != b[i].text[j].y ||
          a[i].text[j].ch != b[i].text[j].ch)
        return false;
  }
  return true;
}

TEST(StreamDecoder, PiecesOfAnySizeGiveTheSamePages) {
  std::string s = MixedStream();
  auto whole = DecodePrintStream(s);
  ASSERT_FALSE(whole.error);
  ASSERT_EQ(whole.pages.size(), 3u);
  for (size_t piece : {1u, 2u, 3u, 7u, 64u}) {
    vxprint::StreamDecoder decoder;
    std::vector<vxprint::Page> pages;
    for (size_t at = 0; at < s.size(); at += piece) {
      decoder.Feed(std::string_view(s).substr(at, piece));
      for (auto& p : decoder.TakePages()) pages.push_back(std::move(p));
    }
    decoder.Finish();
    for (auto& p : decoder.TakePages()) pages.push_back(std::move(p));
    EXPECT_FALSE(decoder.Error());
    EXPECT_TRUE(SamePages(pages, whole.pages)) << "pieces of " << piece;
  }
}

TEST(StreamDecoder, AStreamCutAnywhereKeepsTheWholePagesBeforeTheCut) {
  std::string s = MixedStream();
  auto whole = DecodePrintStream(s);
  for (size_t cut = 0; cut <= s.size(); ++cut) {
    auto d = DecodePrintStream(s.substr(0, cut));
    size_t form_feeds =
        static_cast<size_t>(std::count(s.begin(), s.begin() + static_cast<long>(cut), '\f'));
    ASSERT_GE(d.pages.size(), form_feeds) << "cut at " << cut;
    std::vector<vxprint::Page> before(whole.pages.begin(),
                                      whole.pages.begin() + static_cast<long>(form_feeds));
    d.pages.resize(form_feeds);
    EXPECT_TRUE(SamePages(d.pages, before)) << "cut at " << cut;
    if (d.error) {
      EXPECT_LT(d.error->offset, cut);
    }
  }
}

// Prints as the programs send them, with 40 bytes of dots to a line or row.
std::string DotMatrixJob() {
  std::string s = kEsc + "3\x18";
  for (int line = 0; line < 3; ++line)
    s += "\r\n" + kEsc + "K(" + std::string(1, '\0') +
         std::string(40, static_cast<char>(0x0c + line));
  return s + "\f" + kEsc + "@";
}
std::string LaserJob() {
  std::string s = kEsc + "*t100R" + kEsc + "*r1A";
  for (int row = 0; row < 3; ++row)
    s += kEsc + "*b40W" + std::string(40, static_cast<char>(0x0c + row));
  return s + kEsc + "*rB\f";
}

// A job killed inside a bit image or a raster row, then a whole one: the
// count of the cut command swallows the next job's start. The next job
// comes out as it would alone, and the cut is named.
TEST(StreamDecoder, AJobCutInsideItsDataIsNamedAndTheNextJobReadWhole) {
  struct Case {
    std::string cut_job;  // up to the cut
    std::string next_job;
    size_t cut_at;
    int page;
    const char* name;
  } cases[] = {
      {DotMatrixJob().substr(0, 70), DotMatrixJob(), 51, 1, "ESC K (bit image)"},
      {DotMatrixJob().substr(0, 56), LaserJob(), 51, 1, "ESC K (bit image)"},
      {LaserJob().substr(0, 80), DotMatrixJob(), 58, 1, "ESC *b40W (raster row)"},
      {"text\f" + LaserJob().substr(0, 80), LaserJob(), 63, 2, "ESC *b40W (raster row)"},
  };
  for (const Case& c : cases) {
    auto alone = DecodePrintStream(c.next_job);
    auto d = DecodePrintStream(c.cut_job + c.next_job);
    EXPECT_FALSE(d.error) << d.error->message;
    ASSERT_EQ(d.cuts.size(), 1u) << c.name;
    EXPECT_EQ(d.cuts[0].offset, c.cut_at);
    EXPECT_EQ(d.cuts[0].page, c.page);
    EXPECT_NE(d.cuts[0].message.find(c.name), std::string::npos) << d.cuts[0].message;
    EXPECT_NE(d.cuts[0].message.find("next job at byte " + std::to_string(c.cut_job.size())),
              std::string::npos)
        << d.cuts[0].message;
    // The cut page comes out as far as it came, then the next job's pages.
    auto from = d.pages.begin() + c.page;
    ASSERT_EQ(d.pages.size(), static_cast<size_t>(c.page) + alone.pages.size()) << c.name;
    EXPECT_TRUE(SamePages(std::vector<vxprint::Page>(from, d.pages.end()), alone.pages)) << c.name;
  }
  auto whole = DecodePrintStream(DotMatrixJob() + LaserJob() + DotMatrixJob());
  EXPECT_FALSE(whole.error);
  EXPECT_TRUE(whole.cuts.empty());
  EXPECT_EQ(whole.pages.size(), 3u);
}

}  // namespace
