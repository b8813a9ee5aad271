// The LORAN export report previews as text pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "page_image.h"
#include "stream_decoder.h"

namespace {

std::string ReportFile(const std::string& name) {
  std::ifstream in(std::filesystem::path(VX_LORAN_TEST_DATA) / name, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The text of a page, line by line, as the characters' places on it say.
std::vector<std::string> Lines(const vxprint::Page& page) {
  std::map<int64_t, std::string> lines;
  for (const vxprint::TextChar& c : page.text) {
    EXPECT_EQ(c.y % vxprint::kTextLine, 0);
    EXPECT_EQ(c.x % vxprint::kCharacterWidth, 0);
    std::string& line = lines[c.y / vxprint::kTextLine];
    size_t column = static_cast<size_t>(c.x / vxprint::kCharacterWidth);
    if (line.size() <= column) line.resize(column + 1, ' ');
    line[column] = static_cast<char>(c.ch);
  }
  std::vector<std::string> out;
  for (auto& [row, text] : lines) {
    out.resize(static_cast<size_t>(row), "");
    out.push_back(text);
  }
  return out;
}

// The report's own lines between form feeds, trailing blanks dropped.
std::vector<std::vector<std::string>> ReportPages(const std::string& bytes) {
  std::vector<std::vector<std::string>> pages(1);
  std::string line;
  for (char c : bytes) {
    if (c == '\r') continue;
    if (c == '\n' || c == '\f') {
      while (!line.empty() && line.back() == ' ') line.pop_back();
      if (c == '\n' || !line.empty()) pages.back().push_back(line);
      line.clear();
      if (c == '\f') pages.emplace_back();
      continue;
    }
    line += c;
  }
  if (pages.back().empty()) pages.pop_back();
  return pages;
}

TEST(ReportPreview, EveryLineOfTheReportIsOnItsPageWhereItWasPrinted) {
  for (const char* name : {"report_3.prn", "report_95.prn"}) {
    std::string bytes = ReportFile(name);
    ASSERT_FALSE(bytes.empty()) << name;
    auto decoded = vxprint::DecodePrintStream(bytes);
    ASSERT_FALSE(decoded.error) << decoded.error->message;
    auto expected = ReportPages(bytes);
    ASSERT_EQ(decoded.pages.size(), expected.size()) << name;
    for (size_t p = 0; p < expected.size(); ++p) {
      std::vector<std::string> lines = Lines(decoded.pages[p]);
      for (auto& l : lines)
        while (!l.empty() && l.back() == ' ') l.pop_back();
      while (!lines.empty() && lines.back().empty()) lines.pop_back();
      auto want = expected[p];
      while (!want.empty() && want.back().empty()) want.pop_back();
      EXPECT_EQ(lines, want) << name << " page " << p + 1;
      // Text alone is drawn with the font at its own size: 80 x 96 dots an inch.
      pc::host::Image image = vxprint::DrawPage(decoded.pages[p]);
      EXPECT_EQ(image.width, 680);
      EXPECT_EQ(image.height, 1056);
    }
  }
}

}  // namespace
