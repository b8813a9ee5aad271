#include "pc/machine.h"

#include "pc/dos_codes.h"

namespace pc {

namespace {
// Program data areas start above the program segment prefix.
constexpr uint16_t kFirstFreeSegment = 0x2000;
// A program's pause between two accesses to one device, in virtual time; the
// real clock runs by itself.
constexpr int64_t kIoDelayMicros = 1;
constexpr int kTimerIrq = 0;
}  // namespace

Machine::Machine(Clock::Kind clock_kind, std::unique_ptr<Display> display,
                 std::unique_ptr<PrinterTarget> printer_target, HostServices host)
    : host_(std::move(host)),
      clock_(clock_kind),
      interrupts_(memory_),
      pic_(bus_),
      serial_(bus_, clock_, memory_, pic_),
      keyboard_(clock_),
      video_(memory_),
      graphics_video_(memory_, bus_),
      console_(video_, graphics_video_),
      graphics_(graphics_video_, console_),
      speaker_(bus_, clock_),
      dos_(memory_, interrupts_, *host_.files, *host_.programs),
      printer_(std::move(printer_target)),
      video_bios_(memory_, interrupts_, video_, graphics_video_),
      crt_status_(bus_),
      display_(std::move(display)),
      next_free_segment_(kFirstFreeSegment) {
  interrupts_.SetVector(int_no::kTimer,
                        interrupts_.Install([this](Registers& r) { TimerTick(r); }));
  interrupts_.SetVector(int_no::kUserTick, interrupts_.Install([](Registers&) {}));
  // An interrupt nobody has claimed is acknowledged and forgotten.
  for (int irq = kTimerIrq + 1; irq < Pic8259::kLines; ++irq)
    interrupts_.SetVector(static_cast<uint8_t>(Pic8259::kVectorBase + irq),
                          interrupts_.Install([this, irq](Registers&) {
                            Out(Pic8259::kCommandPort,
                                static_cast<uint8_t>(Pic8259::kSpecificEoi | irq));
                          }));
  keyboard_.SetLiveSource(display_->Keys());
  speaker_.OnToneStart([this](int frequency) { display_->Beep(frequency); });
  speaker_.OnToneEnd([this](int64_t ticks) { display_->BeepEnd(ticks); });
  keyboard_.OnScreenshotKey([this] { display_->SaveScreenshot(Screen()); });
}

uint8_t Machine::In(uint16_t port) {
  Boundary();
  return bus_.In(port);
}

void Machine::Out(uint16_t port, uint8_t value) {
  Boundary();
  bus_.Out(port, value);
}

void Machine::IoDelay() { clock_.Advance(kIoDelayMicros); }

void Machine::EnableInterrupts() {
  interrupts_.SetEnabled(true);
  Boundary();
}

void Machine::Boundary() {
  serial_.Sync();
  DeliverInterrupts();
}

void Machine::DeliverInterrupts() {
  while (interrupts_.Enabled()) {
    // One timer edge at a time; ticks owed after a long stall follow one
    // another as each is acknowledged.
    if (ticks_raised_ < clock_.Ticks() && !pic_.Requested(kTimerIrq)) {
      pic_.Request(kTimerIrq);
      ++ticks_raised_;
    }
    std::optional<int> irq = pic_.Acknowledge();
    if (!irq) return;
    Registers regs;
    interrupts_.Call(static_cast<uint8_t>(Pic8259::kVectorBase + *irq), regs);
  }
}

void Machine::TimerTick(Registers& regs) {
  memory_.Write32(bda::kSegment, bda::kTickCount,
                  memory_.Read32(bda::kSegment, bda::kTickCount) + 1);
  interrupts_.Call(int_no::kUserTick, regs);
  // A specific end-of-interrupt: a tick handler that has acknowledged the
  // tick early must not have another device's interrupt acknowledged here.
  Out(Pic8259::kCommandPort, static_cast<uint8_t>(Pic8259::kSpecificEoi | kTimerIrq));
}

std::optional<KeyPress> Machine::PollKey() {
  Poll();
  return keyboard_.TakeKey();
}

void Machine::SetVideoCard(VideoCard card) {
  graphics_.TextScreen();
  graphics_video_.SetCard(card);
  crt_status_.SetCard(card);
  video_.SetSegment(IsMonochrome(card) ? kMonoTextSegment : kColourTextSegment);
  switch (card) {
    case VideoCard::kEga:
      video_bios_.SetAdapter(VideoBios::Adapter::kEga);
      break;
    case VideoCard::kVga:
      video_bios_.SetAdapter(VideoBios::Adapter::kVga);
      break;
    default:
      video_bios_.SetAdapter(VideoBios::Adapter::kCga);
      break;
  }
}

FarPointer Machine::Allocate(uint16_t bytes) {
  FarPointer at{next_free_segment_, 0};
  next_free_segment_ = static_cast<uint16_t>(next_free_segment_ + (bytes + 15) / 16);
  return at;
}

}  // namespace pc
