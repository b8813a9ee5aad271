#include <gtest/gtest.h>

#include "loran/control_file.h"
#include "loran_session.h"

namespace {

class OptionsScreenTest : public loran_testing::LoranSession {
 protected:
  void SetUp() override {
    LoranSession::SetUp();
    SetPoints({"KLAX"});
    // Written by hand, so any rewrite shows.
    dir_.Write("vxazctrl.dat", "1\r\n5000\r\n");
  }
  std::string Control() { return File("vxazctrl.dat"); }
  const std::string kUntouched = "1\r\n5000\r\n";
};

TEST_F(OptionsScreenTest, TheScreenShowsThePortAndTheEchoWait) {
  EXPECT_EQ(Run("O"), kScriptEnded);
  std::vector<std::string> expected(25);
  expected[0] = std::string(30, ' ') + "Long Ranger Options";
  expected[9] = std::string(27, ' ') + "Port number.........: 1";
  expected[10] = std::string(27, ' ') + "Echo wait time......: 5000";
  expected[24] = std::string(20, ' ') + "Port          Echo wait          ESCape";
  EXPECT_EQ(testing_support::Rows(*machine_), expected);
  EXPECT_EQ(Attr(10, 28), 0x07);
  EXPECT_EQ(Attr(10, 50), 0x0F);
}

TEST_F(OptionsScreenTest, LeavingAtOnceOrAfterPAndEscWritesNothing) {
  for (const char* keys : {"O{Esc}", "OP{Esc}{Esc}", "OPx3{Esc}{Esc}", "OE{Esc}{Esc}"}) {
    EXPECT_EQ(Run(keys), kScriptEnded) << keys;
    EXPECT_EQ(Control(), kUntouched) << keys;
    EXPECT_EQ(State().PortNumber, 1) << keys;
    EXPECT_EQ(State().EchoWait, 5000) << keys;
    // Back on the programming screen.
    EXPECT_EQ(Row(1), std::string(17, ' ') + "L O N G   R A N G E R   P R O G R A M M I N G")
        << keys;
  }
  EXPECT_EQ(Beeps(), 0u);  // keys in the port entry are ignored without a sound
}

TEST_F(OptionsScreenTest, ChoosingPortTwoWritesItOnLineOne) {
  EXPECT_EQ(Run("OP2"), kScriptEnded);
  EXPECT_EQ(Row(10), std::string(27, ' ') + "Port number.........: 2");
  EXPECT_EQ(Row(25), std::string(20, ' ') + "Port          Echo wait          ESCape");
  EXPECT_EQ(Control(), kUntouched);  // only on leaving
  Run("OP2{Esc}");
  EXPECT_EQ(Control(), loran::ControlFile::Text(2, 5000));
  // Choosing the port it already had also counts as a change.
  dir_.Write("vxazctrl.dat", kUntouched);
  Run("OP1{Esc}");
  EXPECT_EQ(Control(), loran::ControlFile::Text(1, 5000));
}

TEST_F(OptionsScreenTest, ThePortEntryShowsItsHintAndPointer) {
  Run("OP");
  EXPECT_EQ(Row(25), std::string(22, ' ') + "Press 1 or 2 to indicate serial port");
  EXPECT_EQ(machine_->video().Char(9, 25), 16);
  Run("OE12");
  EXPECT_EQ(Row(25), std::string(19, ' ') + "Enter a waiting time between 1000 and 9999");
  EXPECT_EQ(Row(11), std::string(25, ' ') + "\u25BA Echo wait time......: 12_");
}

TEST_F(OptionsScreenTest, EchoWaitsBelowAThousandBecomeAThousand) {
  struct Case {
    std::string typed;
    std::string shown;
    int32_t stored;
  } cases[] = {{"500", "1000", 1000},
               {"", "1000", 1000},
               {"-5", "1000", 1000},
               {"2500", "2500", 2500},
               {"123456", "1234", 1234}};
  for (const Case& c : cases) {
    dir_.Write("vxazctrl.dat", kUntouched);
    EXPECT_EQ(Run("OE" + c.typed + "{Enter}"), kScriptEnded) << c.typed;
    EXPECT_EQ(Row(11), std::string(27, ' ') + "Echo wait time......: " + c.shown) << c.typed;
    EXPECT_EQ(Row(25), std::string(20, ' ') + "Port          Echo wait          ESCape");
    Run("OE" + c.typed + "{Enter}{Esc}");
    EXPECT_EQ(Control(), loran::ControlFile::Text(1, c.stored)) << c.typed;
  }
}

TEST_F(OptionsScreenTest, OtherKeysBeep) {
  Run("OX{Enter}");
  EXPECT_EQ(Beeps(), 2u);
}

}  // namespace
