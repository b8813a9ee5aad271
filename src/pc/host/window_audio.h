#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace pc::host {

// The speaker's tones as samples: a square wave at each tone's frequency, one
// tone after another. A tone plays from its start until its end is told; its
// length is then the one it had on the machine's clock, so that tones a
// virtual clock sounded in an instant are still heard whole.
class ToneQueue {
 public:
  static constexpr int16_t kAmplitude = 6000;
  // More than any program queues up; further tones are dropped.
  static constexpr size_t kMaxTones = 256;

  explicit ToneQueue(int sample_rate) : sample_rate_(sample_rate) {}

  void Start(int frequency);
  // The tone last started lasted this many clock ticks.
  void End(int64_t ticks);
  // A tone that has not ended is ended now.
  void CutOpenTone();
  bool Idle() const { return tones_.empty(); }
  // The next samples: the tones, then silence.
  void Fill(std::span<int16_t> out);

 private:
  struct Tone {
    int frequency = 0;
    std::optional<int64_t> length;  // in samples, once ended
    int64_t played = 0;
  };

  int sample_rate_;
  std::deque<Tone> tones_;
  bool last_open_ = false;  // the back tone has not ended yet
};

// The sound device of the window, playing a ToneQueue. Opening can fail (no
// sound on this machine); the window then stays silent.
class WindowAudio {
 public:
  static std::unique_ptr<WindowAudio> Open(std::string& error);
  ~WindowAudio();
  WindowAudio(const WindowAudio&) = delete;
  WindowAudio& operator=(const WindowAudio&) = delete;

  void Start(int frequency);
  void End(int64_t ticks);
  // Lets what is queued finish playing, for at most a short while, with any
  // tone still sounding cut.
  void Drain();

 private:
  WindowAudio(uint32_t device, int sample_rate);
  static void Callback(void* self, uint8_t* stream, int bytes);

  uint32_t device_;
  ToneQueue queue_;
};

}  // namespace pc::host
