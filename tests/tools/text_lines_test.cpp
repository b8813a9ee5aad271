// Reading the X-Plane text files: every line comes back whole wherever the
// reader's chunks end, from a plain file and a gzip file alike, a gzip file
// of several members or with bytes after its member included; a damaged
// gzip file is refused with its name.

#include "text_lines.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>

#include "import_output.h"
#include "progress_line.h"

namespace vx::nav {
namespace {

using testing::ScratchFolder;

// Lines of every length from 0 to 700 characters, LF or CR LF, several
// megabytes in all: their ends fall on every offset of a chunk.
std::vector<std::string> ManyLines() {
  std::vector<std::string> lines;
  for (int i = 0; lines.size() < 20000; ++i) {
    std::string line(static_cast<std::size_t>(i * 37 % 701), static_cast<char>('a' + i % 26));
    lines.push_back(line + std::to_string(i));
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines, bool last_line_ended) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += lines[i];
    if (i + 1 < lines.size() || last_line_ended) text += i % 3 == 0 ? "\r\n" : "\n";
  }
  return text;
}

void WritePlain(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// "ab" after the first part adds a second gzip member, as concatenated
// .gz files have.
void WriteGzip(const std::filesystem::path& path, const std::string& text,
               bool two_members = false) {
  const std::size_t first = two_members ? text.size() / 2 : text.size();
  for (const auto& [mode, part] :
       {std::pair{"wb", text.substr(0, first)}, std::pair{"ab", text.substr(first)}}) {
    if (part.empty() && std::string_view(mode) == "ab") break;
    gzFile file = gzopen(path.c_str(), mode);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(gzwrite(file, part.data(), static_cast<unsigned>(part.size())),
              static_cast<int>(part.size()));
    gzclose(file);
  }
}

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Bytes after the last member that start no other: passed over, as gzip does.
constexpr std::string_view kTrailingBytes{"\0\0\0\0padding", 11};

enum class Stored { kPlain, kGzip, kGzipTwoMembers, kGzipTrailingBytes };

// Files of every size inflated a chunk ahead on the workers, when there are.
constexpr std::uintmax_t kAnySize = 0;

TEST(ForEachLine, GivesBackEveryLineWholeFromPlainAndGzipFiles) {
  ScratchFolder scratch("lines");
  const auto lines = ManyLines();
  // Without workers, with none of their own (the waiter inflates), with two.
  Workers none(0);
  Workers two(2);
  for (Workers* workers : {static_cast<Workers*>(nullptr), &none, &two})
    for (const Stored stored :
         {Stored::kPlain, Stored::kGzip, Stored::kGzipTwoMembers, Stored::kGzipTrailingBytes}) {
      for (const bool last_line_ended : {false, true}) {
        const bool gzip = stored != Stored::kPlain;
        const auto path = scratch.Path() / (gzip ? "lines.gz" : "lines.txt");
        const std::string text = Joined(lines, last_line_ended);
        if (gzip) {
          WriteGzip(path, text, stored == Stored::kGzipTwoMembers);
          if (stored == Stored::kGzipTrailingBytes) {
            std::ofstream(path, std::ios::binary | std::ios::app) << kTrailingBytes;
          }
        } else {
          WritePlain(path, text);
        }
        std::vector<std::string> read;
        std::vector<long> progress;
        std::string error;
        ASSERT_TRUE(ForEachLine(
            path,
            [&](std::string_view line, bool too_long) {
              EXPECT_FALSE(too_long);
              read.emplace_back(line);
              return true;
            },
            error, [&](long bytes) { progress.push_back(bytes); }, workers, kAnySize))
            << error;
        EXPECT_EQ(read, lines) << "stored " << static_cast<int>(stored) << ", last line ended "
                               << last_line_ended;
        ASSERT_FALSE(progress.empty());
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        if (stored == Stored::kPlain || stored == Stored::kGzip) {
          // Of the others the trailer gives the last member's, or is no trailer.
          EXPECT_EQ(TextSize(path), text.size());
          EXPECT_EQ(static_cast<std::uintmax_t>(progress.back()), std::filesystem::file_size(path));
        }
      }
    }
}

TEST(ForEachLine, ADamagedGzipFileIsAnErrorNamingTheFile) {
  ScratchFolder scratch("damaged");
  const auto whole = scratch.Path() / "whole.gz";
  WriteGzip(whole, Joined(ManyLines(), true));
  const std::string bytes = Bytes(whole);
  std::string flipped = bytes;
  flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x55);
  std::string wrong_check = bytes;
  wrong_check[wrong_check.size() - 8] = static_cast<char>(wrong_check[wrong_check.size() - 8] ^ 1);
  const struct {
    std::string bytes;
    std::string says;
  } cases[] = {
      {bytes.substr(0, bytes.size() / 2), "ends too early"},
      {bytes.substr(0, bytes.size() - 3), "ends too early"},  // in the trailer
      {flipped, ""},
      {wrong_check, "incorrect check"},
      {bytes + "\x1f\x8b" + "not a member", ""},
  };
  for (const auto& c : cases) {
    const auto path = scratch.Path() / "damaged.gz";
    WritePlain(path, c.bytes);
    std::string error;
    EXPECT_FALSE(ForEachLine(
        path, [](std::string_view, bool) { return true; }, error));
    EXPECT_NE(error.find("damaged.gz: "), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }

  // A taker that has all it wants early (the end row) still has the file
  // checked to its end: a wrong checksum is no success.
  WritePlain(scratch.Path() / "damaged.gz", wrong_check);
  std::string error;
  EXPECT_FALSE(ForEachLine(
      scratch.Path() / "damaged.gz", [](std::string_view, bool) { return false; }, error));
  EXPECT_NE(error.find("incorrect check"), std::string::npos) << error;
  WritePlain(scratch.Path() / "whole.gz", bytes);
  error.clear();
  EXPECT_TRUE(ForEachLine(
      scratch.Path() / "whole.gz", [](std::string_view, bool) { return false; }, error))
      << error;
}

// A line longer than any row is not gathered whole: it comes cut, marked,
// and the lines after it come as they are, within a chunk and across one.
TEST(ForEachLine, ALineLongerThanAnyRowComesCutAndMarked) {
  ScratchFolder scratch("long");
  const auto path = scratch.Path() / "long.gz";
  for (const std::size_t length : {kLongestLine + 1, std::size_t{kLongestText}}) {
    WriteGzip(path, "I\n" + std::string(length, 'x') + "\nafter\n");
    std::vector<std::pair<std::string, bool>> read;
    std::string error;
    ASSERT_TRUE(ForEachLine(
        path,
        [&](std::string_view line, bool too_long) {
          read.emplace_back(line, too_long);
          return true;
        },
        error))
        << error;
    ASSERT_EQ(read.size(), 3U) << length;
    EXPECT_EQ(read[1], std::make_pair(std::string(kLongestLine, 'x'), true)) << length;
    EXPECT_EQ(read[2], std::make_pair(std::string("after"), false)) << length;
  }
  // Past kLongestText the file is no text: refused there, not read on.
  WriteGzip(path, "I\n" + std::string(kLongestText + 1, 'x'));
  std::string error;
  EXPECT_FALSE(ForEachLine(
      path, [](std::string_view, bool) { return true; }, error));
  EXPECT_NE(error.find("line 2 runs past 1 MB"), std::string::npos) << error;
}

TEST(ReadFileHeader, GivesTheVersionAndTheCycleInEitherForm) {
  ScratchFolder scratch("header");
  const auto path = scratch.Path() / "x.dat";
  const struct {
    std::string text;
    int version;
    std::string cycle;
  } cases[] = {
      {"I\n810 Version - data cycle 2013.10, build 20131334, metadata NavXP810.\n", 810, "2013.10"},
      {"A\r\n1200 Version - data cycle 2510, build 20251005, metadata NavXP1200.\r\n", 1200,
       "2025.10"},
      {"I\n1100 Generated by WorldEditor 2.2\n", 1100, ""},
      {"I\nno version here\n", 0, ""},
      {"3 47.4 -122.3 354 11680 130 19.0 SEA ENRT K1 SEATTLE VORTAC\n", 0, ""},
  };
  for (const auto& c : cases) {
    WritePlain(path, c.text);
    const FileHeader header = ReadFileHeader(path);
    EXPECT_EQ(header.version_, c.version) << c.text;
    EXPECT_EQ(header.cycle_, c.cycle) << c.text;
  }
}

TEST(ProgressLine, DrawsOnlyOnATerminalAfterTheFirstSecond) {
  using Clock = ProgressLine::Clock;
  const Clock::time_point start{};
  const auto later = start + ProgressLine::kDelay;
  struct Case {
    bool on_terminal;
    Clock::time_point at;
    std::string drawn;
  } cases[] = {
      {false, later, ""},
      {true, start + ProgressLine::kDelay / 2, ""},
      {true, later, "\r\033[Kvxnav: reading apt.dat.gz  42%"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    ProgressLine line(out, c.on_terminal, start);
    line.Show("apt.dat.gz", 42, c.at);
    line.Show("apt.dat.gz", 42, c.at);  // unchanged: not drawn again
    EXPECT_EQ(out.str(), c.drawn) << c.on_terminal;
    line.Clear();
    EXPECT_EQ(out.str(), c.drawn.empty() ? "" : c.drawn + "\r\033[K") << c.on_terminal;
  }
}

}  // namespace
}  // namespace vx::nav
