#include "pc/clock.h"

namespace pc {

Clock::Clock(Kind kind) : kind_(kind), start_(std::chrono::steady_clock::now()) {}

int64_t Clock::NowMicros() const {
  if (IsVirtual()) return virtual_micros_;
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                               start_)
      .count();
}

void Clock::Advance(int64_t micros) {
  if (IsVirtual() && micros > 0) virtual_micros_ += micros;
}

}  // namespace pc
