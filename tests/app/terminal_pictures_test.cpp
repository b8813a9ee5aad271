// The graphic route display in a real terminal: tmux at 80 x 25, which shows
// no images, gets braille and block symbols with the chart's texts in their
// cells; leaving it gives the text screen back whole; the terminal is the
// shell's again however the program ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "../pc/host/tmux_session.h"
#include "bundled_library.h"
#include "pc/host/png_file.h"
#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

using test::TmuxSession;
using testing_support::BinFolder;
using testing_support::RunProgram;
using testing_support::TempDir;

constexpr char kToList[] = "I";
constexpr char kToChart[] = "{Wait 40}GRVA";
constexpr char kChartTitle[] = "G R A P H I C";
constexpr char kListTitle[] = "Selection Criteria";

std::vector<std::u32string> Rows(const std::string& utf8_screen) {
  std::vector<std::u32string> rows;
  std::istringstream in(utf8_screen);
  for (std::string line; std::getline(in, line) && rows.size() < 25;) {
    std::u32string row;
    for (size_t i = 0; i < line.size();) {
      auto lead = static_cast<unsigned char>(line[i]);
      int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      char32_t c = length == 1 ? lead : lead & (0x7F >> length);
      for (int k = 1; k < length && i + static_cast<size_t>(k) < line.size(); ++k)
        c = (c << 6) | (static_cast<unsigned char>(line[i + static_cast<size_t>(k)]) & 0x3F);
      row += c;
      i += static_cast<size_t>(length);
    }
    while (!row.empty() && row.back() == U' ') row.pop_back();
    rows.push_back(row);
  }
  rows.resize(25);
  return rows;
}

// Braille cells: the picture's dots (the screens' own texts have none).
int SymbolCells(const std::string& screen) {
  int n = 0;
  for (const std::u32string& row : Rows(screen))
    for (char32_t c : row) n += c > 0x2800 && c <= 0x28FF;
  return n;
}

class TerminalPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    app_testing::UseBundledLibrary(dir_);
    ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir_.Str()).exit_code, 0);
    ASSERT_EQ(RunProgram("vxrt", {"set", "adapter=2"}, dir_.Str()).exit_code, 0);
    // The screens as the text model has them, from headless runs of the same keys.
    chart_ = Dump(std::string(kToList) + kToChart, &chart_picture_);
    list_ = Dump(std::string(kToList) + kToChart + "{Esc}");
  }

  // Every character the chart printed is in its own cell of the screen.
  bool TextsInTheirCells(const std::string& screen) const {
    std::vector<std::u32string> shown = Rows(screen);
    std::vector<std::u32string> printed = Rows(chart_);
    for (size_t row = 0; row < printed.size(); ++row)
      for (size_t column = 0; column < printed[row].size(); ++column)
        if (printed[row][column] != U' ' &&
            (column >= shown[row].size() || shown[row][column] != printed[row][column]))
          return false;
    return true;
  }

  std::string Dump(const std::string& keys, pc::host::Image* picture = nullptr) {
    TempDir copy;
    std::filesystem::copy(dir_.path(), copy.path(), std::filesystem::copy_options::recursive);
    RunProgram("vxrt",
               {"--display", "headless", "--virtual-clock", "--keys", keys, "--dump-screen",
                "s.txt", "--dump-picture", "s.png"},
               copy.Str());
    if (picture) *picture = pc::host::DecodePng(copy.Read("s.png")).value_or(pc::host::Image());
    return copy.Read("s.txt");
  }

  // vxrt in tmux, then how it ended and the terminal modes it left.
  void Start(const std::string& name) {
    std::string command =
        "cd " + test::ShellQuote(dir_.Str()) +
        " && env TERM=tmux-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 sh -c " +
        test::ShellQuote("\"$0\"; echo EXIT=$?; stty -a; echo DONE; exec sleep 600") + " " +
        test::ShellQuote(BinFolder() + "/vxrt");
    session_ = std::make_unique<TmuxSession>(name, 80, 25, command);
    ASSERT_TRUE(session_->Started());
    ASSERT_TRUE(session_->WaitFor("I Interactive")) << session_->Capture();
  }

  // with_symbols: the chart is drawn in symbols, not only its texts. Waits
  // until every text the chart prints is there, the picture in symbols too.
  std::string ShowChart(bool with_symbols = true) {
    session_->SendKeys({"I"});
    if (!session_->WaitFor(kListTitle)) return "";
    session_->SendKeys({"G"});
    if (!session_->WaitFor(kChartTitle)) return "";
    session_->SendKeys({"R", "V", "A"});
    // Drawn in full: the last label of the chart and its symbols.
    std::optional<std::string> shown =
        session_->WaitUntil([this, with_symbols](const std::string& s) {
          return TextsInTheirCells(s) && (!with_symbols || SymbolCells(s) > 100);
        });
    if (!shown) return session_->Capture();
    // R, V and A each draw the chart again: done once it stays as it is.
    for (int i = 0; i < 50; ++i) {
      usleep(300000);
      std::string now = session_->Capture();
      if (now == *shown) break;
      shown = now;
    }
    return *shown;
  }

  void ExpectRestored(const std::string& exit_line) {
    std::optional<std::string> end = session_->WaitFor("DONE");
    ASSERT_TRUE(end) << session_->Capture();
    EXPECT_NE(end->find(exit_line), std::string::npos) << *end;
    EXPECT_NE(end->find(" icanon"), std::string::npos) << *end;
    EXPECT_NE(end->find(" echo "), std::string::npos) << *end;
    EXPECT_EQ(session_->Query("#{alternate_on}"), "0");
  }

  TempDir dir_;
  std::string chart_;
  pc::host::Image chart_picture_;
  std::string list_;
  std::unique_ptr<TmuxSession> session_;
};

TEST_F(TerminalPicturesTest, TheChartInSymbolsWithItsTextsThenTheListWholeAgain) {
  Start("pictures-symbols");
  std::string chart = ShowChart();
  EXPECT_GT(SymbolCells(chart), 100) << chart;
  EXPECT_TRUE(TextsInTheirCells(chart)) << chart;

  // F12 saves the screen and does not reach the program: the chart stays.
  // Where it went stands on the bottom row at once, for two seconds.
  session_->SendKeys({"F12"});
  EXPECT_TRUE(session_->WaitFor("Screenshot saved as screen-")) << session_->Capture();
  std::optional<std::filesystem::path> shot;
  for (int i = 0; i < 300 && !shot; ++i) {
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
      // Written beside as .new and renamed: a .png is whole.
      if (std::string name = entry.path().filename().string();
          name.starts_with("screen-") && name.ends_with(".png"))
        shot = entry.path();
    if (!shot) usleep(20000);
  }
  ASSERT_TRUE(shot) << "no screenshot";
  std::optional<pc::host::Image> saved = pc::host::DecodePng(dir_.Read(shot->filename().string()));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->rgb, chart_picture_.rgb);
  EXPECT_NE(session_->Capture().find(kChartTitle), std::string::npos);

  session_->SendKeys({"Escape"});
  std::optional<std::string> list = session_->WaitUntil([](const std::string& s) {
    return s.find(kListTitle) != std::string::npos && SymbolCells(s) == 0 &&
           s.find("Screenshot saved") == std::string::npos;
  });
  ASSERT_TRUE(list) << session_->Capture();
  EXPECT_EQ(Rows(*list), Rows(list_));

  session_->SendKeys({"W"});
  ASSERT_TRUE(session_->WaitFor("I Interactive"));
  session_->SendKeys({"Escape"});
  ASSERT_TRUE(session_->WaitFor("(Y/N)"));
  session_->SendKeys({"Y"});
  ExpectRestored("EXIT=0");
  // Told once the shell has the terminal back.
  EXPECT_NE(session_->Capture().find("Screenshot saved as " + shot->filename().string()),
            std::string::npos)
      << session_->Capture();
}

TEST_F(TerminalPicturesTest, CtrlCOnTheChartGivesTheTerminalBack) {
  Start("pictures-interrupt");
  ShowChart();
  session_->SendKeys({"C-c"});
  ExpectRestored("EXIT=130");
}

TEST_F(TerminalPicturesTest, TextOnlyByTheSettingShowsTheNote) {
  dir_.Write("vx.ini", dir_.Read("vx.ini") + "[display]\npictures = text\n");
  Start("pictures-text");
  std::string chart = ShowChart(/*with_symbols=*/false);
  EXPECT_EQ(SymbolCells(chart), 0) << chart;
  EXPECT_NE(chart.find("640 x 350 picture: not shown in this terminal"), std::string::npos)
      << chart;
  session_->SendKeys({"C-c"});
  ExpectRestored("EXIT=130");
}

}  // namespace
