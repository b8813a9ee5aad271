#include "pc/host/window_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "pc/clock.h"

namespace pc::host {

namespace {
constexpr int kSampleRate = 48000;
constexpr uint16_t kBufferSamples = 1024;
// Anything higher is not heard, and would alias.
constexpr int kHighestFrequency = 20000;
// A whole minute of tone is a program's mistake, not music.
constexpr int64_t kLongestTicks = 60 * 18;
constexpr auto kDrainLimit = std::chrono::seconds(2);
constexpr int kDrainPollMs = 10;
}  // namespace

void ToneQueue::Start(int frequency) {
  CutOpenTone();
  if (tones_.size() >= kMaxTones) return;
  tones_.push_back(Tone{frequency, std::nullopt, 0});
  last_open_ = true;
}

void ToneQueue::End(int64_t ticks) {
  if (!last_open_) return;
  last_open_ = false;
  ticks = std::clamp<int64_t>(ticks, 0, kLongestTicks);
  tones_.back().length = ticks * Clock::kTickDivisor * sample_rate_ / Clock::kPitHz;
}

void ToneQueue::CutOpenTone() {
  if (!last_open_) return;
  last_open_ = false;
  tones_.back().length = tones_.back().played;
}

void ToneQueue::Fill(std::span<int16_t> out) {
  size_t at = 0;
  while (at < out.size() && !tones_.empty()) {
    Tone& tone = tones_.front();
    if (tone.length && tone.played >= *tone.length) {
      tones_.pop_front();
      continue;
    }
    int64_t room = static_cast<int64_t>(out.size() - at);
    int64_t n = tone.length ? std::min(room, *tone.length - tone.played) : room;
    bool audible = tone.frequency > 0 && tone.frequency <= kHighestFrequency;
    for (int64_t i = 0; i < n; ++i, ++at) {
      // High for the first half of each period, low for the second.
      int64_t phase = (tone.played + i) * tone.frequency * 2 / sample_rate_;
      out[at] =
          !audible ? int16_t{0} : (phase % 2 == 0 ? kAmplitude : static_cast<int16_t>(-kAmplitude));
    }
    tone.played += n;
  }
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(at), out.end(), int16_t{0});
}

namespace {

// The sound libraries below SDL (ALSA) write their failures straight to
// standard error, many lines for one missing device: while the device is
// looked for, standard error goes nowhere, and the caller says it in one.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(::dup(STDERR_FILENO)) {
    int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

}  // namespace

std::unique_ptr<WindowAudio> WindowAudio::Open(std::string& error) {
  QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  auto audio = std::unique_ptr<WindowAudio>(new WindowAudio(0, kSampleRate));
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kBufferSamples;
  want.callback = &WindowAudio::Callback;
  want.userdata = audio.get();
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts, so the wave is computed at our rate.
  audio->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (audio->device_ == 0) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(audio->device_, 0);
  return audio;
}

WindowAudio::WindowAudio(uint32_t device, int sample_rate) : device_(device), queue_(sample_rate) {}

WindowAudio::~WindowAudio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void WindowAudio::Callback(void* self, uint8_t* stream, int bytes) {
  auto* audio = static_cast<WindowAudio*>(self);
  audio->queue_.Fill(
      std::span(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / sizeof(int16_t)));
}

void WindowAudio::Start(int frequency) {
  SDL_LockAudioDevice(device_);
  queue_.Start(frequency);
  SDL_UnlockAudioDevice(device_);
}

void WindowAudio::End(int64_t ticks) {
  SDL_LockAudioDevice(device_);
  queue_.End(ticks);
  SDL_UnlockAudioDevice(device_);
}

void WindowAudio::Drain() {
  SDL_LockAudioDevice(device_);
  queue_.CutOpenTone();
  SDL_UnlockAudioDevice(device_);
  auto until = std::chrono::steady_clock::now() + kDrainLimit;
  while (std::chrono::steady_clock::now() < until) {
    SDL_LockAudioDevice(device_);
    bool idle = queue_.Idle();
    SDL_UnlockAudioDevice(device_);
    if (idle) break;
    SDL_Delay(kDrainPollMs);
  }
  // The last buffer handed over is still being played out.
  SDL_Delay(static_cast<uint32_t>(2 * kBufferSamples * 1000 / kSampleRate));
}

}  // namespace pc::host
