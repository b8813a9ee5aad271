#include <gtest/gtest.h>

#include "loran/line_try.h"
#include "loran/long_ranger_link.h"
#include "receiver_line.h"
#include "support/test_machine.h"

namespace {

using loran_testing::ReceiverOnLine;

constexpr int64_t kTickMicros = 54925;
constexpr int kBeepTicks = 4;

class SendCommandTest : public ::testing::Test {
 protected:
  std::string Send(int port, const std::string& command, bool diagnostics = true) {
    loran::LongRangerLink link(*machine_, driver_, screen_, diagnostics);
    return link.SendCommand(port, command);
  }
  rxsim::Behaviour Answering(int bytes) {
    rxsim::Behaviour b;
    b.answer_bytes = bytes;
    return b;
  }

  testing_support::FakePrinter* printer_ = new testing_support::FakePrinter();
  std::shared_ptr<std::string> printed_ = printer_->received();
  std::unique_ptr<pc::Machine> machine_ =
      testing_support::MakeMachine(std::unique_ptr<pc::PrinterTarget>(printer_));
  common::WorksheetState ws_;
  loran::LoranScreen screen_{*machine_, ws_};
  serial::SerialDriver driver_{*machine_};
};

TEST_F(SendCommandTest, OneExchangeAt4800Baud8N1) {
  ReceiverOnLine rx(*machine_);
  EXPECT_EQ(Send(1, "SDSEM,02\r"), "");
  EXPECT_EQ(rx.Wire(), "$SDSEM,02\r");
  EXPECT_EQ(rx.Commands(), std::vector<std::string>{"SDSEM,02"});
  EXPECT_EQ(rx.LastSettings(), (pc::LineSettings{24, 8, pc::Parity::kNone, 1}));
  EXPECT_EQ(*printed_, "");  // nothing went wrong, nothing printed
}

TEST_F(SendCommandTest, AWaitGivesUpAfterTenThousandTriesOfAHundredMicroseconds) {
  ReceiverOnLine rx(*machine_, Answering(2));
  int64_t start = machine_->clock().NowMicros();
  EXPECT_EQ(Send(1, "SDSEM,02\r"), "Attn Char");
  // The wait, then the beep (its ticks counted from the next tick change).
  int64_t waited = machine_->clock().NowMicros() - start;
  EXPECT_GE(waited, 10000 * 100 + (kBeepTicks - 1) * kTickMicros);
  EXPECT_LE(waited, 10000 * 100 + kBeepTicks * kTickMicros + 20000);
}

// An echo is waited for with the time the tries left give: one that comes
// late in the second still ends its wait as it arrives, and a wait that
// gets nothing takes its tries whole, neither more nor fewer.
TEST_F(SendCommandTest, AnEchoEndsItsWaitAsItArrivesWithinTheTriesLeft) {
  for (const int64_t delay : {int64_t{300'000}, int64_t{990'000}}) {
    rxsim::Behaviour late;
    late.echo_delay_micros = delay;
    ReceiverOnLine rx(*machine_, late);
    const std::string command = "SDSEM,02\r";
    int64_t start = machine_->clock().NowMicros();
    EXPECT_EQ(Send(1, command), "") << delay;
    int64_t took = machine_->clock().NowMicros() - start;
    const auto characters = static_cast<int64_t>(command.size());
    EXPECT_GE(took, characters * delay) << delay;
    // Each character's wait ends with its echo: 20 ms of wire and a try at most.
    EXPECT_LE(took, characters * (delay + 20'000) + 100'000) << delay;
  }
  for (const int tries : {1, 37, 10000}) {
    int64_t start = machine_->clock().NowMicros();
    EXPECT_EQ(loran::WaitTries(*machine_, tries), tries);
    EXPECT_EQ(machine_->clock().NowMicros() - start, tries * loran::kTryMicros) << tries;
  }
}

struct DiagnosticCase {
  const char* what;
  int port;
  rxsim::Behaviour behaviour;
  std::string error;
  std::string printed;
};

class Diagnostics : public SendCommandTest, public ::testing::WithParamInterface<DiagnosticCase> {};

TEST_P(Diagnostics, GoToThePrinterInDiagnosticModeOnly) {
  const DiagnosticCase& c = GetParam();
  ReceiverOnLine rx(*machine_, c.behaviour);
  EXPECT_EQ(Send(c.port, "SDSEM,02\r"), c.error);
  EXPECT_EQ(*printed_, c.printed);
  printed_->clear();
  EXPECT_EQ(Send(c.port, "SDSEM,02\r", false), c.error);
  EXPECT_EQ(*printed_, "");
}

rxsim::Behaviour Silent() {
  rxsim::Behaviour b;
  b.echo_limit = 0;
  return b;
}
rxsim::Behaviour ShortAnswer() {
  rxsim::Behaviour b;
  b.answer_bytes = 2;
  return b;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Diagnostics,
    ::testing::Values(
        DiagnosticCase{"BadPort", 3, {}, "Connection Error: -1", "Error closing com port\r\n"},
        // COM2 has no UART: everything after the buffers fails, then the wait.
        DiagnosticCase{
            "NoUart",
            2,
            {},
            "Attn Char",
            "Error opening comm port\r\nError clearing filters\r\nError sending attn char\r\n"
            "Chars in buffer 0\r\nTries on attn char:  10000\r\nPort 2\r\nSDSEM,02\r\r\n\r\n"},
        DiagnosticCase{
            "ShortAnswer", 1, ShortAnswer(), "Attn Char",
            "Chars in buffer 2\r\nTries on attn char:  10000\r\nPort 1\r\nSDSEM,02\r\r\n\r\n"},
        DiagnosticCase{"NoEcho", 1, Silent(), "Tries 10000", "Tries on send sub:  10000\r\n"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SendCommandTest, APrinterThatFailsDoesNotStopTheExchange) {
  auto machine = testing_support::MakeMachine(std::make_unique<testing_support::FakePrinter>(0));
  serial::SerialDriver driver(*machine);
  loran::LoranScreen screen(*machine, ws_);
  ReceiverOnLine rx(*machine, Answering(1));
  loran::LongRangerLink failing(*machine, driver, screen, true);
  EXPECT_EQ(failing.SendCommand(1, "SDSEM,02\r"), "Attn Char");
  ReceiverOnLine good(*machine);
  EXPECT_EQ(failing.SendCommand(1, "SDSEM,02\r"), "");
  EXPECT_EQ(good.Commands().size(), 1u);
}

}  // namespace
