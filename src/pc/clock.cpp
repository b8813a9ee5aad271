#include "pc/clock.h"

#include <thread>

namespace pc {

namespace {
// A real idle poll sleeps this long so that polling loops do not spin the
// host CPU; short enough for a 4800 baud line.
constexpr auto kRealIdleSleep = std::chrono::microseconds(200);
}  // namespace

Clock::Clock(Kind kind) : kind_(kind), start_(std::chrono::steady_clock::now()) {}

int64_t Clock::NowMicros() const {
  if (IsVirtual()) return virtual_micros_;
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now() - start_)
      .count();
}

void Clock::Idle() {
  if (IsVirtual())
    virtual_micros_ += kVirtualStepMicros;
  else
    std::this_thread::sleep_for(kRealIdleSleep);
}

void Clock::Advance(int64_t micros) {
  if (IsVirtual() && micros > 0) virtual_micros_ += micros;
}

}  // namespace pc
