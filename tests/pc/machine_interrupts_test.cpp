#include <gtest/gtest.h>

#include "pc/dos_codes.h"
#include "pc/machine.h"
#include "pc/scripted_line.h"
#include "pc/uart_registers.h"
#include "support/test_machine.h"

namespace {

namespace uart = pc::uart;
constexpr uint16_t kCom1 = 0x3F8;
constexpr uint8_t kCom1Vector = 0x0C;
constexpr uint16_t kNothingThere = 0x80;

class MachineInterrupts : public ::testing::Test {
 protected:
  uint32_t BiosTicks() { return machine_->memory().Read32(pc::bda::kSegment, pc::bda::kTickCount); }
  void RunTicks(int n) {
    int64_t until = machine_->clock().Ticks() + n;
    while (machine_->clock().Ticks() < until) machine_->Poll();
  }
  pc::FarPointer Install(pc::Interrupts::Handler handler) {
    return machine_->interrupts().Install(std::move(handler));
  }
  // COM1 raising received-data interrupts, its IRQ unmasked.
  pc::ScriptedLine& Com1WithInterrupts() {
    auto line = std::make_unique<pc::ScriptedLine>(machine_->clock());
    pc::ScriptedLine& ref = *line;
    machine_->serial().Connect(1, std::move(line));
    machine_->Out(kCom1 + uart::kInterruptEnable, uart::kEnableReceivedData);
    machine_->Out(kCom1 + uart::kModemControl, uart::kOut2);
    machine_->Out(pc::Pic8259::kMaskPort, machine_->In(pc::Pic8259::kMaskPort) & ~0x10);
    return ref;
  }

  std::unique_ptr<pc::Machine> machine_ = testing_support::MakeMachine();
};

TEST_F(MachineInterrupts, TheTimerTicksThroughIrq0IntoTheBiosCountAndInt1C) {
  int user_ticks = 0;
  machine_->interrupts().SetVector(
      pc::int_no::kUserTick, Install([&](pc::Registers&) {
        ++user_ticks;
        EXPECT_FALSE(machine_->InterruptsEnabled());  // as an interrupt handler runs
      }));
  RunTicks(5);
  EXPECT_EQ(BiosTicks(), 5u);
  EXPECT_EQ(user_ticks, 5);
  EXPECT_EQ(machine_->pic().InService(), 0);
}

TEST_F(MachineInterrupts, NothingIsTakenWhileInterruptsAreDisabled) {
  machine_->DisableInterrupts();
  RunTicks(3);
  EXPECT_EQ(BiosTicks(), 0u);
  machine_->EnableInterrupts();  // owed ticks follow one another
  EXPECT_EQ(BiosTicks(), 3u);
}

TEST_F(MachineInterrupts, ADeviceInterruptIsTakenAtThePortAccessAfterIt) {
  pc::ScriptedLine& line = Com1WithInterrupts();
  int taken = 0;
  machine_->interrupts().SetVector(kCom1Vector, Install([&](pc::Registers&) {
                                     ++taken;
                                     machine_->In(kCom1 + uart::kData);
                                     machine_->Out(pc::Pic8259::kCommandPort,
                                                   pc::Pic8259::kNonSpecificEoi);
                                   }));
  line.Send("a");
  machine_->DisableInterrupts();
  while (line.Pending() > 0) machine_->Poll();
  EXPECT_EQ(taken, 0);
  machine_->EnableInterrupts();
  EXPECT_EQ(taken, 1);
  line.Send("b");
  machine_->clock().Advance(line.Settings().CharacterMicros());  // arrived, but no boundary yet
  EXPECT_EQ(taken, 1);
  machine_->In(kNothingThere);
  EXPECT_EQ(taken, 2);
}

TEST_F(MachineInterrupts, ATickHandlerThatAcknowledgesEarlyCannotEndAnotherInterrupt) {
  pc::ScriptedLine& line = Com1WithInterrupts();
  // As a serial driver's tick handler does: end of interrupt at once.
  machine_->interrupts().SetVector(pc::int_no::kUserTick, Install([&](pc::Registers&) {
                                     machine_->Out(pc::Pic8259::kCommandPort,
                                                   pc::Pic8259::kNonSpecificEoi);
                                   }));
  bool still_in_service = false;
  machine_->interrupts().SetVector(kCom1Vector, Install([&](pc::Registers&) {
                                     machine_->In(kCom1 + uart::kData);
                                     machine_->EnableInterrupts();
                                     uint32_t seen = BiosTicks();
                                     while (BiosTicks() == seen)
                                       machine_->Poll();  // a tick nests in here
                                     still_in_service = machine_->pic().InService() & 0x10;
                                     machine_->DisableInterrupts();
                                     machine_->Out(pc::Pic8259::kCommandPort,
                                                   pc::Pic8259::kNonSpecificEoi);
                                   }));
  line.Send("x");
  while (line.Pending() > 0) machine_->Poll();
  machine_->Poll();
  EXPECT_TRUE(still_in_service);
  EXPECT_EQ(machine_->pic().InService(), 0);
}

TEST_F(MachineInterrupts, AnInterruptNobodyClaimedIsAcknowledged) {
  Com1WithInterrupts().Send("z");
  RunTicks(1);
  EXPECT_EQ(machine_->pic().InService(), 0);
  EXPECT_EQ(BiosTicks(), 1u);  // the timer was not held up behind it
}

}  // namespace
