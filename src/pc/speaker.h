#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "pc/clock.h"
#include "pc/io_bus.h"

namespace pc {

// Timer channel 2 and the speaker gate at port 61h. Every tone the program
// sounds is logged with its divisor and how many ticks the speaker was on.
class Speaker {
 public:
  static constexpr uint16_t kTimerChannel2 = 0x42;
  static constexpr uint16_t kTimerControl = 0x43;
  static constexpr uint16_t kSystemControl = 0x61;
  static constexpr uint8_t kGateBit = 0x01;
  static constexpr uint8_t kSpeakerDataBit = 0x02;

  struct Tone {
    uint16_t divisor;
    int64_t ticks;
    int Frequency() const { return divisor ? static_cast<int>(Clock::kPitHz / divisor) : 0; }
  };

  Speaker(IoBus& bus, const Clock& clock);

  const std::vector<Tone>& Tones() const { return tones_; }
  uint16_t Divisor() const { return divisor_; }
  bool On() const {
    return (port61_ & (kGateBit | kSpeakerDataBit)) == (kGateBit | kSpeakerDataBit);
  }
  // Told when a tone starts, so a backend can make it heard.
  void OnToneStart(std::function<void(int frequency)> listener) { listener_ = std::move(listener); }
  // Told when it ends, with how many ticks it lasted: with the virtual clock
  // a tone's length is known only then.
  void OnToneEnd(std::function<void(int64_t ticks)> listener) {
    end_listener_ = std::move(listener);
  }

 private:
  void WriteControl(uint8_t value);
  void WriteChannel2(uint8_t value);
  void WritePort61(uint8_t value);

  const Clock& clock_;
  uint16_t divisor_ = 0;
  bool expect_high_byte_ = false;
  uint8_t port61_ = 0;
  int64_t on_since_ = 0;
  std::vector<Tone> tones_;
  std::function<void(int)> listener_;
  std::function<void(int64_t)> end_listener_;
};

}  // namespace pc
