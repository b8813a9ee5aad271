#include "pc/uart_8250.h"

#include <gtest/gtest.h>

#include "pc/scripted_line.h"
#include "pc/uart_registers.h"
#include "support/test_machine.h"

namespace {

namespace uart = pc::uart;
constexpr uint16_t kBase = 0x3F8;

class Uart : public ::testing::Test {
 protected:
  Uart() {
    auto line = std::make_unique<pc::ScriptedLine>(machine_->clock());
    line_ = line.get();
    machine_->serial().Connect(1, std::move(line));
    machine_->DisableInterrupts();  // the test plays the processor
  }
  uint8_t In(uint16_t reg) { return machine_->In(kBase + reg); }
  void Out(uint16_t reg, uint8_t value) { machine_->Out(kBase + reg, value); }
  void Program(uint16_t divisor, uint8_t line_control) {
    Out(uart::kLineControl, uart::kDlab);
    Out(uart::kDivisorLow, static_cast<uint8_t>(divisor));
    Out(uart::kDivisorHigh, static_cast<uint8_t>(divisor >> 8));
    Out(uart::kLineControl, line_control);
  }
  void Run(int64_t micros) {
    int64_t until = machine_->clock().NowMicros() + micros;
    while (machine_->clock().NowMicros() < until) machine_->PollUntil(until);
  }
  bool IrqRaised() { return machine_->pic().Requests() & 0x10; }

  std::unique_ptr<pc::Machine> machine_ = testing_support::MakeMachine();
  pc::ScriptedLine* line_ = nullptr;
};

TEST_F(Uart, TheDivisorLatchSitsBehindDlab) {
  Program(24, 0x1F);  // 4800 baud, 8 data bits, even parity, 2 stop bits
  EXPECT_EQ(line_->Settings().Baud(), 4800);
  EXPECT_EQ(line_->Settings().data_bits, 8);
  EXPECT_EQ(line_->Settings().parity, pc::Parity::kEven);
  EXPECT_EQ(line_->Settings().stop_bits, 2);
  Out(uart::kInterruptEnable, 0x05);
  EXPECT_EQ(In(uart::kInterruptEnable), 0x05);
  Out(uart::kLineControl, 0x1F | uart::kDlab);
  EXPECT_EQ(In(uart::kDivisorLow), 24);
  EXPECT_EQ(In(uart::kDivisorHigh), 0);
  Out(uart::kLineControl, 0x2A);  // mark parity, 7 data bits
  EXPECT_EQ(line_->Settings().parity, pc::Parity::kMark);
  EXPECT_EQ(line_->Settings().data_bits, 7);
  EXPECT_EQ(In(uart::kInterruptId) & uart::kIdUnusedBits, 0);  // no FIFO
}

TEST_F(Uart, ACharacterTakesOneCharacterTimeAndThenTheHoldingRegisterIsEmpty) {
  Program(24, 0x03);  // 2,083 us a character
  Out(uart::kInterruptEnable, uart::kEnableTransmitterEmpty);
  EXPECT_EQ(In(uart::kInterruptId), uart::kIdTransmitterEmpty);  // raised by enabling
  EXPECT_EQ(In(uart::kInterruptId), uart::kIdNonePending);       // and taken by reading
  Out(uart::kData, 'A');
  EXPECT_EQ(In(uart::kLineStatus) & (uart::kHoldingEmpty | uart::kTransmitterEmpty), 0);
  Run(2000);
  EXPECT_EQ(line_->Transmitted(), "");
  Run(200);
  EXPECT_EQ(line_->Transmitted(), "A");
  EXPECT_EQ(In(uart::kLineStatus) & (uart::kHoldingEmpty | uart::kTransmitterEmpty),
            uart::kHoldingEmpty | uart::kTransmitterEmpty);
  EXPECT_EQ(In(uart::kInterruptId), uart::kIdTransmitterEmpty);
  // Writing while a character is still going replaces it.
  Out(uart::kData, 'B');
  Out(uart::kData, 'C');
  Run(2200);
  EXPECT_EQ(line_->Transmitted(), "AC");
  EXPECT_EQ(machine_->serial().Port(1)->OverwrittenCharacters(), 1);
}

TEST_F(Uart, InterruptsAreIdentifiedByTheirPriority) {
  Program(12, 0x03);
  Out(uart::kInterruptEnable, uart::kEnableAll);
  ASSERT_EQ(In(uart::kInterruptId), uart::kIdTransmitterEmpty);
  line_->SetModemInputs(uart::kDsr);  // CTS and DCD drop
  line_->SendParityError('p');
  line_->Send("q");  // arrives over the first: an overrun
  Run(3000);
  EXPECT_EQ(In(uart::kInterruptId), uart::kIdLineStatus);
  EXPECT_EQ(In(uart::kLineStatus) & uart::kLineErrors, uart::kOverrunError | uart::kParityError);
  EXPECT_EQ(In(uart::kLineStatus) & uart::kLineErrors, 0);  // cleared by reading
  EXPECT_EQ(In(uart::kInterruptId), uart::kIdReceivedData);
  EXPECT_EQ(In(uart::kData), 'q');
  EXPECT_EQ(In(uart::kInterruptId), uart::kIdModemStatus);
  EXPECT_EQ(In(uart::kModemStatus), uart::kDsr | uart::kDeltaCts | uart::kDeltaDcd);
  EXPECT_EQ(In(uart::kModemStatus), uart::kDsr);
  EXPECT_EQ(In(uart::kInterruptId), uart::kIdNonePending);
  // The ring indicator counts on its trailing edge only.
  line_->SetModemInputs(uart::kDsr | uart::kRi);
  Run(200);
  EXPECT_EQ(In(uart::kInterruptId), uart::kIdNonePending);
  line_->SetModemInputs(uart::kDsr);
  Run(200);
  EXPECT_EQ(In(uart::kModemStatus), uart::kDsr | uart::kTrailingEdgeRi);
}

TEST_F(Uart, TheInterruptLineReachesTheControllerOnlyWithOut2) {
  Program(12, 0x03);
  Out(uart::kInterruptEnable, uart::kEnableReceivedData);
  line_->Send("x");
  Run(1500);
  EXPECT_FALSE(IrqRaised());
  Out(uart::kModemControl, uart::kOut2);
  EXPECT_TRUE(IrqRaised());
  In(uart::kData);
  EXPECT_FALSE(IrqRaised());
}

TEST_F(Uart, ModemControlDrivesDtrAndRtsAndLineControlTheBreak) {
  Out(uart::kModemControl, uart::kDtr);
  EXPECT_TRUE(line_->Dtr());
  EXPECT_FALSE(line_->Rts());
  Out(uart::kModemControl, uart::kRts | uart::kOut2);
  EXPECT_FALSE(line_->Dtr());
  EXPECT_TRUE(line_->Rts());
  Out(uart::kLineControl, 0x03 | uart::kSetBreak);
  EXPECT_TRUE(line_->BreakOn());
  Out(uart::kLineControl, 0x03);
  EXPECT_FALSE(line_->BreakOn());
}

TEST(SerialPorts, TheBiosDataAreaFollowsThePortsFitted) {
  auto machine = testing_support::MakeMachine();
  pc::Memory& m = machine->memory();
  auto word = [&m](uint16_t offset) { return m.Read16(pc::bda::kSegment, offset); };
  EXPECT_EQ(word(pc::bda::kComBase), 0);
  EXPECT_EQ(word(pc::bda::kComBase + 2), 0);
  EXPECT_EQ(machine->In(0x3FA), 0xFF);  // nothing answers
  machine->serial().Connect(2, std::make_unique<pc::ScriptedLine>(machine->clock()));
  EXPECT_EQ(word(pc::bda::kComBase), 0);
  EXPECT_EQ(word(pc::bda::kComBase + 2), 0x2F8);
  EXPECT_EQ((word(pc::bda::kEquipment) >> 9) & 7, 1);
  machine->serial().Connect(1, std::make_unique<pc::ScriptedLine>(machine->clock()));
  EXPECT_EQ(word(pc::bda::kComBase), 0x3F8);
  EXPECT_EQ((word(pc::bda::kEquipment) >> 9) & 7, 2);
  EXPECT_EQ(machine->In(0x3FA), uart::kIdNonePending);
  machine->serial().Connect(2, nullptr);
  EXPECT_EQ(word(pc::bda::kComBase + 2), 0);
  EXPECT_EQ(machine->In(0x2FA), 0xFF);
}

}  // namespace
