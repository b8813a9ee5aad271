#pragma once
#include <chrono>
#include <cstdint>

namespace pc {

// Time as the PC sees it. The real clock follows the host; the virtual clock
// moves only when the program waits (the machine moves it to the next thing
// due), so waits in tests finish at once.
class Clock {
 public:
  enum class Kind { kReal, kVirtual };

  // The BIOS timer: 1193182 Hz divided by 65536.
  static constexpr int64_t kPitHz = 1193182;
  static constexpr int64_t kTickDivisor = 65536;

  explicit Clock(Kind kind);

  bool IsVirtual() const { return kind_ == Kind::kVirtual; }

  // Microseconds since the machine started.
  int64_t NowMicros() const;
  // BIOS ticks since the machine started.
  int64_t Ticks() const { return MicrosToTicks(NowMicros()); }

  // Moves virtual time forward; the real clock ignores it.
  void Advance(int64_t micros);

  static int64_t MicrosToTicks(int64_t micros) {
    return micros * kPitHz / (kTickDivisor * 1000000);
  }
  static int64_t TicksToMicros(int64_t ticks) {
    return (ticks * kTickDivisor * 1000000 + kPitHz - 1) / kPitHz;
  }

 private:
  Kind kind_;
  std::chrono::steady_clock::time_point start_;
  int64_t virtual_micros_ = 0;
};

}  // namespace pc
