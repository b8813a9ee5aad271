// The PDF briefing of a real route, read back with Debian's poppler tools as
// a pilot's printer or viewer would take it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "bundled_library.h"
#include "support/command_output.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

using testing_support::CommandOutput;
using testing_support::RunProgram;
using testing_support::TempDir;

std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.starts_with("vxrt: ")) continue;  // a message beside the table
    std::vector<std::string> fields;
    std::istringstream cells(line);
    std::string cell;
    while (std::getline(cells, cell, ',')) fields.push_back(cell);
    rows.push_back(fields);
  }
  return rows;
}

class BriefProcessTest : public testing::Test {
 protected:
  void SetUp() override {
    app_testing::UseBundledLibrary(dir_);
    ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA SEA V23 OED KSFO"}, dir_.Str()).exit_code, 0);
    ASSERT_EQ(RunProgram("vxrt",
                         {"set", "tas=120", "wind=270/25", "fuel=9.5", "onboard=60",
                          "date=2026-12-25", "dep=14:30"},
                         dir_.Str())
                  .exit_code,
              0);
  }
  std::string Pdf(const std::string& name) { return (dir_.path() / name).string(); }
  TempDir dir_;
};

TEST_F(BriefProcessTest, AKneeboardBriefingHoldsTheMapAndEveryLegInOrderWithItsFontsEmbedded) {
  auto made = RunProgram("vxrt", {"brief", "brief.pdf"}, dir_.Str());
  ASSERT_EQ(made.exit_code, 0) << made.out;
  std::string info = CommandOutput("pdfinfo '" + Pdf("brief.pdf") + "'");
  EXPECT_NE(info.find("Page size:       396 x 612 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Title:           KSEA to KSFO"), std::string::npos) << info;
  int pages = std::stoi(info.substr(info.find("Pages:") + 6));
  EXPECT_GE(pages, 2);

  // Every font embedded (a subset of DejaVu): the page prints the same anywhere.
  std::istringstream fonts(CommandOutput("pdffonts '" + Pdf("brief.pdf") + "'"));
  std::string line;
  int font_lines = 0;
  while (std::getline(fonts, line)) {
    if (line.find("DejaVu") == std::string::npos) continue;
    ++font_lines;
    EXPECT_NE(line.find(" yes yes "), std::string::npos) << line;
  }
  EXPECT_GE(font_lines, 1);

  // The map labels every point of the route and names the data cycle.
  std::string map = CommandOutput("pdftotext -f 1 -l 1 '" + Pdf("brief.pdf") + "' -");
  for (const char* label :
       {"KSEA", "SEA 116.80", "MCKEN", "BTG 116.60", "EUG 112.90", "OED 113.60", "KSFO",
        "KSEA to KSFO", "data 2013.10", "OUT OF DATE", "Flight 2026-12-25", "nm"})
    EXPECT_NE(map.find(label), std::string::npos) << label << "\n" << map;

  // The log pages: each leg's destination, magnetic course, time and clock
  // time, in the order of the legs, as the navigation log gives them.
  auto csv = RunProgram("vxrt", {"navlog", "--csv"}, dir_.Str());
  std::vector<std::vector<std::string>> legs = CsvRows(csv.out);
  ASSERT_GT(legs.size(), 15u) << csv.out;
  std::string log = CommandOutput("pdftotext -layout -f 2 '" + Pdf("brief.pdf") + "' -");
  size_t at = 0;
  for (size_t i = 1; i < legs.size(); ++i) {
    SCOPED_TRACE("leg " + std::to_string(i) + " to " + legs[i][1]);
    ASSERT_GT(legs[i].size(), 20u) << csv.out;
    for (size_t field : {1u, 6u, 14u, 20u}) {  // to, mc, ete_min, eta
      std::string text = legs[i][field];
      if (field == 6 && !text.empty() && text.size() < 3)
        text = std::string(3 - text.size(), '0') + text;
      if (text.empty()) continue;
      size_t found = log.find(text, at);
      ASSERT_NE(found, std::string::npos) << text << "\n" << log;
      at = found + text.size();
    }
  }
  for (const char* end : {"Total ", "Fuel on board 60.0", "reserve 45 min", "Winds: 270/25",
                          "Route: KSEA SEA V23 OED KSFO"})
    EXPECT_NE(log.find(end, at), std::string::npos) << end << "\n" << log;
}

TEST_F(BriefProcessTest, ThePaperIsTheOneBriefPageNames) {
  for (auto [page, size] : {std::pair{"letter", "612 x 792"},
                            {"a4", "595.276 x 841.89"},
                            {"a5", "419.528 x 595.276"}}) {
    SCOPED_TRACE(page);
    auto made = RunProgram("vxrt", {"--set", std::string("brief.page=") + page, "brief", "b.pdf"},
                           dir_.Str());
    ASSERT_EQ(made.exit_code, 0) << made.out;
    std::string info = CommandOutput("pdfinfo '" + Pdf("b.pdf") + "'");
    EXPECT_NE(info.find(std::string("Page size:       ") + size), std::string::npos) << info;
  }
  auto bad = RunProgram("vxrt", {"--set", "brief.page=legal", "brief", "b.pdf"}, dir_.Str());
  EXPECT_EQ(bad.exit_code, 2);
  EXPECT_NE(bad.out.find("letter, a4, a5 or kneeboard"), std::string::npos) << bad.out;
}

TEST_F(BriefProcessTest, AFailureSaysWhyAndWritesNothing) {
  dir_.Write("old.pdf", "the old briefing");
  std::filesystem::create_directory(dir_.path() / "folder.pdf");
  struct Case {
    std::string name;
    int exit_code;
    std::string why;
  };
  for (const Case& c : {Case{"no/such/folder/b.pdf", 1, "No such file or directory"},
                        Case{"folder.pdf", 1, "cannot write folder.pdf: "},
                        Case{"brief.txt", 2, "brief writes a PDF"}}) {
    SCOPED_TRACE(c.name);
    auto made = RunProgram("vxrt", {"brief", c.name}, dir_.Str());
    EXPECT_EQ(made.exit_code, c.exit_code) << made.out;
    EXPECT_NE(made.out.find(c.why), std::string::npos) << made.out;
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir_.path() / "folder.pdf"));
  EXPECT_TRUE(std::filesystem::is_empty(dir_.path() / "folder.pdf"));
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "brief.txt"));
  // Nothing but what was there: no temporary file left behind.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
    files += entry.path().filename().string().find(".pdf") != std::string::npos ? 1 : 0;
  EXPECT_EQ(files, 2);

  // One row is no route to brief; the old file stays as it was.
  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA"}, dir_.Str()).exit_code, 0);
  auto one = RunProgram("vxrt", {"brief", "old.pdf"}, dir_.Str());
  EXPECT_EQ(one.exit_code, 1);
  EXPECT_NE(one.out.find("a briefing needs two rows or more"), std::string::npos) << one.out;
  EXPECT_EQ(dir_.Read("old.pdf"), "the old briefing");
}

}  // namespace
