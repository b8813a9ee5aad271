#include "pc/speaker.h"

namespace pc {

namespace {
constexpr uint8_t kSelectChannelMask = 0xC0;
constexpr uint8_t kSelectChannel2 = 0x80;
}  // namespace

Speaker::Speaker(IoBus& bus, const Clock& clock) : clock_(clock) {
  bus.Attach(kTimerChannel2, kTimerControl, nullptr, [this](uint16_t port, uint8_t value) {
    if (port == kTimerControl) WriteControl(value);
    if (port == kTimerChannel2) WriteChannel2(value);
  });
  bus.Attach(
      kSystemControl, kSystemControl, [this](uint16_t) { return port61_; },
      [this](uint16_t, uint8_t value) { WritePort61(value); });
}

void Speaker::WriteControl(uint8_t value) {
  // Only channel 2 lives here; a new mode word restarts the low/high latch.
  if ((value & kSelectChannelMask) == kSelectChannel2) expect_high_byte_ = false;
}

void Speaker::WriteChannel2(uint8_t value) {
  if (!expect_high_byte_)
    divisor_ = static_cast<uint16_t>((divisor_ & 0xFF00) | value);
  else
    divisor_ = static_cast<uint16_t>((divisor_ & 0x00FF) | value << 8);
  expect_high_byte_ = !expect_high_byte_;
}

void Speaker::WritePort61(uint8_t value) {
  bool was_on = On();
  port61_ = value;
  if (!was_on && On()) {
    on_since_ = clock_.Ticks();
    if (listener_) listener_(divisor_ ? static_cast<int>(Clock::kPitHz / divisor_) : 0);
  } else if (was_on && !On()) {
    tones_.push_back(Tone{divisor_, clock_.Ticks() - on_since_});
    if (end_listener_) end_listener_(tones_.back().ticks);
  }
}

}  // namespace pc
