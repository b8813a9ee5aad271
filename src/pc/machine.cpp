#include "pc/machine.h"

#include "pc/dos_codes.h"

namespace pc {

namespace {
// Program data areas start above the program segment prefix.
constexpr uint16_t kFirstFreeSegment = 0x2000;
constexpr auto kPresentInterval = std::chrono::milliseconds(15);
}  // namespace

Machine::Machine(Clock::Kind clock_kind, std::unique_ptr<Display> display,
                 std::unique_ptr<PrinterTarget> printer_target)
    : clock_(clock_kind),
      interrupts_(memory_),
      keyboard_(clock_),
      video_(memory_),
      console_(video_),
      speaker_(bus_, clock_),
      dos_(memory_, interrupts_),
      printer_(std::move(printer_target)),
      video_bios_(memory_, interrupts_, video_),
      crt_status_(bus_),
      display_(std::move(display)),
      next_free_segment_(kFirstFreeSegment) {
  interrupts_.SetVector(int_no::kTimer, interrupts_.Install([this](Registers& r) { TimerTick(r); }));
  interrupts_.SetVector(int_no::kUserTick, interrupts_.Install([](Registers&) {}));
  keyboard_.SetLiveSource(display_->Keys());
  speaker_.OnToneStart([this](int frequency) { display_->Beep(frequency); });
}

uint8_t Machine::In(uint16_t port) { return bus_.In(port); }

void Machine::Out(uint16_t port, uint8_t value) { bus_.Out(port, value); }

void Machine::TimerTick(Registers& regs) {
  memory_.Write32(bda::kSegment, bda::kTickCount, memory_.Read32(bda::kSegment, bda::kTickCount) + 1);
  interrupts_.Call(int_no::kUserTick, regs);
}

void Machine::Poll() {
  clock_.Idle();
  for (int64_t due = clock_.Ticks(); ticks_delivered_ < due; ++ticks_delivered_) {
    Registers regs;
    interrupts_.Call(int_no::kTimer, regs);
  }
  keyboard_.Collect();
  auto now = std::chrono::steady_clock::now();
  if (now - last_present_ >= kPresentInterval) {
    display_->Present(video_);
    last_present_ = now;
  }
}

std::optional<KeyPress> Machine::PollKey() {
  Poll();
  return keyboard_.TakeKey();
}

void Machine::Present() {
  display_->Present(video_);
  last_present_ = std::chrono::steady_clock::now();
}

FarPointer Machine::Allocate(uint16_t bytes) {
  FarPointer at{next_free_segment_, 0};
  next_free_segment_ = static_cast<uint16_t>(next_free_segment_ + (bytes + 15) / 16);
  return at;
}

}  // namespace pc
