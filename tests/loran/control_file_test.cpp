#include "loran/control_file.h"

#include <gtest/gtest.h>

#include "loran_session.h"

namespace {

class ControlFileTest : public loran_testing::LoranSession {
 protected:
  loran::ControlFile file_{machine_->dos()};
};

TEST_F(ControlFileTest, FiftyLinesWithCrLfAndTheNumbersInSignPosition) {
  std::string expected = " 1 \r\n 8000 \r\n";
  for (int i = 3; i <= 50; ++i) expected += " \r\n";
  EXPECT_EQ(loran::ControlFile::Text(1, 8000), expected);
  EXPECT_EQ(loran::ControlFile::Text(-2, 1000).substr(0, 11), "-2 \r\n 1000 ");
  ASSERT_TRUE(file_.Write(2, 4500));
  EXPECT_EQ(File("vxazctrl.dat"), loran::ControlFile::Text(2, 4500));
  EXPECT_FALSE(HasFile("vxazctrl.new"));
}

TEST_F(ControlFileTest, OnlyTheFirstTwoNumbersCount) {
  struct Case {
    std::string text;
    loran::ControlFile::ReadResult result;
    int16_t port;
    int32_t wait;
  } cases[] = {
      {loran::ControlFile::Text(1, 8000), loran::ControlFile::ReadResult::kRead, 1, 8000},
      {"2\r\n500\r\nrest\r\n", loran::ControlFile::ReadResult::kRead, 2, 500},
      {"   3   \r\n  99999\r\n", loran::ControlFile::ReadResult::kRead, 3, 99999},
      {"", loran::ControlFile::ReadResult::kNoNumbers, 0, 0},
      {" 1 \r\n", loran::ControlFile::ReadResult::kNoNumbers, 0, 0},
      {"COM1\r\n8000\r\n", loran::ControlFile::ReadResult::kNoNumbers, 0, 0},
      {"70000\r\n8000\r\n", loran::ControlFile::ReadResult::kNoNumbers, 0, 0},
  };
  for (const Case& c : cases) {
    dir_.Write("vxazctrl.dat", c.text);
    int16_t port = 0;
    int32_t wait = 0;
    EXPECT_EQ(file_.Read(port, wait), c.result) << c.text;
    EXPECT_EQ(port, c.port) << c.text;
    EXPECT_EQ(wait, c.wait) << c.text;
  }
}

// The start-up step that loads the options.
class LoadOptionsTest : public loran_testing::LoranSession {
 protected:
  void Load() {
    run_ = std::make_unique<loran::LoranRun>(*machine_, *ws_);
    run_->LoadOptions();
  }
};

TEST_F(LoadOptionsTest, AMissingFileIsMadeWithPortOneAndEightThousand) {
  Load();
  EXPECT_EQ(State().PortNumber, 1);
  EXPECT_EQ(State().EchoWait, 8000);
  EXPECT_EQ(File("vxazctrl.dat"), loran::ControlFile::Text(1, 8000));
  EXPECT_EQ(File("vxazctrl.dat").size(), 157u);
}

TEST_F(LoadOptionsTest, AnEchoWaitOfFiveHundredIsRewrittenAsEightThousand) {
  dir_.Write("vxazctrl.dat", " 2 \r\n 500 \r\n");
  Load();
  EXPECT_EQ(State().PortNumber, 2);
  EXPECT_EQ(State().EchoWait, 8000);
  EXPECT_EQ(File("vxazctrl.dat"), loran::ControlFile::Text(2, 8000));
}

TEST_F(LoadOptionsTest, AFileWithoutTwoNumbersCountsAsMissing) {
  dir_.Write("vxazctrl.dat", "damaged\r\n");
  Load();
  EXPECT_EQ(State().PortNumber, 1);
  EXPECT_EQ(File("vxazctrl.dat"), loran::ControlFile::Text(1, 8000));
  EXPECT_EQ(Beeps(), 0u);
}

TEST_F(LoadOptionsTest, APortNumberOutOfRangeIsKeptAsItIs) {
  dir_.Write("vxazctrl.dat", " 3 \r\n 9000 \r\n");
  Load();
  EXPECT_EQ(State().PortNumber, 3);
  EXPECT_EQ(State().EchoWait, 9000);
  EXPECT_EQ(File("vxazctrl.dat"), " 3 \r\n 9000 \r\n");
}

// The options screen takes five digits: a longer echo wait is a damaged
// file, said once and replaced; five digits are the pilot's own.
TEST_F(LoadOptionsTest, AnEchoWaitNoEntryCanMakeIsSaidAndReplaced) {
  dir_.Write("vxazctrl.dat", " 2 \r\n 99999999 \r\n");
  Load();
  EXPECT_EQ(State().PortNumber, 2);
  EXPECT_EQ(State().EchoWait, 8000);
  EXPECT_EQ(File("vxazctrl.dat"), loran::ControlFile::Text(2, 8000));
  EXPECT_EQ(Row(9), std::string(4, ' ') +
                        "│    Echo wait 99999999 in vxazctrl.dat cannot be right." +
                        std::string(14, ' ') + "│");
  EXPECT_EQ(Beeps(), 1u);

  dir_.Write("vxazctrl.dat", " 1 \r\n 99999 \r\n");
  Load();
  EXPECT_EQ(State().EchoWait, 99999);
  EXPECT_EQ(File("vxazctrl.dat"), " 1 \r\n 99999 \r\n");
  EXPECT_EQ(Beeps(), 1u);
}

TEST_F(LoadOptionsTest, AFileThatCannotBeWrittenIsReported) {
  // A folder of that name: DOS does not list it as a file, and no file can
  // be put in its place.
  std::filesystem::create_directory(dir_.path() / "vxazctrl.dat");
  Load();
  EXPECT_EQ(State().PortNumber, 1);
  EXPECT_EQ(State().EchoWait, 8000);
  EXPECT_EQ(Row(9),
            std::string(4, ' ') + "│    Cannot write vxazctrl.dat." + std::string(39, ' ') + "│");
  EXPECT_EQ(Beeps(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(dir_.path() / "vxazctrl.dat"));
  EXPECT_FALSE(HasFile("vxazctrl.new"));
}

TEST_F(LoadOptionsTest, AFileThatCannotBeReadIsReportedAndLeftAlone) {
  // Listed by DOS, but it cannot be opened.
  std::filesystem::create_symlink("elsewhere", dir_.path() / "vxazctrl.dat");
  Load();
  EXPECT_EQ(State().PortNumber, 1);
  EXPECT_EQ(State().EchoWait, 8000);
  EXPECT_EQ(Row(9),
            std::string(4, ' ') + "│    Cannot read vxazctrl.dat." + std::string(40, ' ') + "│");
  EXPECT_EQ(Beeps(), 1u);
  EXPECT_TRUE(std::filesystem::is_symlink(dir_.path() / "vxazctrl.dat"));
}

}  // namespace
