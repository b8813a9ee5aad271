#include <gtest/gtest.h>

#include "pc/dos_codes.h"
#include "serial_fixture.h"

namespace {

using serial_testing::SerialTest;

constexpr uint8_t kCom1Vector = 0x0C;
constexpr uint8_t kWatched[] = {pc::int_no::kUserTick, pc::int_no::kTerminate, pc::int_no::kDos,
                                pc::int_no::kDosIdle, kCom1Vector};

class DosHooks : public SerialTest {
 protected:
  void SetUp() override {
    original_ = Vectors();
    Open();
  }
  std::vector<pc::FarPointer> Vectors() {
    std::vector<pc::FarPointer> v;
    for (uint8_t n : kWatched) v.push_back(machine_->interrupts().Vector(n));
    return v;
  }
  bool Exec(const std::string& program, const std::string& tail) {
    return !testing_support::DosExec(*machine_, program, tail).carry;
  }
  std::vector<pc::FarPointer> original_;
};

TEST_F(DosHooks, EndingThroughDosGivesTheVectorsBack) {
  for (int how = 0; how < 3; ++how) {
    SCOPED_TRACE(how);
    if (how > 0) Open();
    ASSERT_NE(Vectors(), original_);
    pc::Registers r;
    if (how == 0) machine_->dos().Terminate(0);
    if (how == 1) {
      r.ax = 0;  // the old terminate, AH = 00h
      machine_->interrupts().Call(pc::int_no::kDos, r);
    }
    if (how == 2) machine_->interrupts().Call(pc::int_no::kTerminate, r);
    EXPECT_EQ(Vectors(), original_);
    EXPECT_EQ(machine_->dos().TerminatedWith(), 0);  // DOS still saw the request
    int status = 1;
    driver_.ClosePort(kCom1, status);
  }
}

TEST_F(DosHooks, TheTickVectorIsKeptUntilTheCleanUp) {
  pc::FarPointer elsewhere{0x1234, 0x0010};
  pc::FarPointer driver_tick = machine_->interrupts().Vector(pc::int_no::kUserTick);
  machine_->dos().SetVector(pc::int_no::kUserTick, elsewhere);
  EXPECT_EQ(machine_->interrupts().Vector(pc::int_no::kUserTick), driver_tick);
  machine_->dos().SetVector(0x60, elsewhere);  // any other vector is set
  EXPECT_EQ(machine_->interrupts().Vector(0x60), elsewhere);

  int status = 1;
  driver_.ClosePort(kCom1, status);
  driver_.RestoreVectors();
  machine_->dos().SetVector(pc::int_no::kUserTick, elsewhere);
  EXPECT_EQ(machine_->interrupts().Vector(pc::int_no::kUserTick), elsewhere);
  machine_->dos().SetVector(pc::int_no::kUserTick, original_[0]);

  // Opened again, the driver guards its tick as the first time.
  Open();
  driver_tick = machine_->interrupts().Vector(pc::int_no::kUserTick);
  machine_->dos().SetVector(pc::int_no::kUserTick, elsewhere);
  EXPECT_EQ(machine_->interrupts().Vector(pc::int_no::kUserTick), driver_tick);
}

// Refused, the request still looks done to its caller: carry clear, as DOS
// leaves it for function 25h.
TEST_F(DosHooks, ARefusedTickVectorRequestReturnsWithCarryClear) {
  pc::FarPointer driver_tick = machine_->interrupts().Vector(pc::int_no::kUserTick);
  pc::Registers r;
  r.set_ah(pc::dos_fn::kSetVector);
  r.set_al(pc::int_no::kUserTick);
  r.ds = 0x1234;
  r.dx = 0x0010;
  r.carry = true;  // whatever the caller had
  machine_->interrupts().Call(pc::int_no::kDos, r);
  EXPECT_FALSE(r.carry);
  EXPECT_EQ(machine_->interrupts().Vector(pc::int_no::kUserTick), driver_tick);
}

TEST_F(DosHooks, AChildsEndIsNotTheProgramsEnd) {
  ASSERT_TRUE(Exec("C:\\VX\\VXAWS.EXE", " --help"));
  EXPECT_EQ(machine_->dos().RunningChildren(), 0);
  EXPECT_FALSE(machine_->dos().TerminatedWith());
  EXPECT_NE(Vectors(), original_);  // the child's end gave nothing back
  // A program that cannot be started does not count as a child.
  EXPECT_FALSE(Exec("NOSUCH.EXE", ""));
  EXPECT_NE(Vectors(), original_);
  machine_->dos().Terminate(0);
  EXPECT_EQ(Vectors(), original_);
}

TEST_F(SerialTest, DosIdleIsPassedOn) {
  int idles = 0;
  machine_->interrupts().SetVector(
      pc::int_no::kDosIdle, machine_->interrupts().Install([&idles](pc::Registers&) { ++idles; }));
  Open();
  pc::Registers r;
  machine_->interrupts().Call(pc::int_no::kDosIdle, r);
  EXPECT_EQ(idles, 1);
}

TEST(DriverLifetime, ADriverThatGoesAwayLeavesNoVectorPointingAtIt) {
  auto machine = testing_support::MakeMachine();
  machine->serial().Connect(1, std::make_unique<pc::ScriptedLine>(machine->clock()));
  pc::FarPointer dos = machine->interrupts().Vector(pc::int_no::kDos);
  {
    serial::SerialDriver driver(*machine);
    int status = 1;
    driver.MakeBuffers(1, status);
    driver.OpenPort(1, 4800, 0, 1, 8, status);
    ASSERT_EQ(status, 0);
  }
  EXPECT_EQ(machine->interrupts().Vector(pc::int_no::kDos), dos);
  machine->dos().Terminate(0);  // safe: nothing of the driver is reached
  EXPECT_EQ(machine->dos().TerminatedWith(), 0);
  for (int i = 0; i < 2000; ++i) machine->Poll();  // ticks and the still-enabled UART
}

}  // namespace
