// The speaker's tones as the window plays them.
#include <gtest/gtest.h>

#include <vector>

#include "pc/clock.h"
#include "pc/host/window_audio.h"

namespace {

using pc::host::ToneQueue;

constexpr int kRate = 48000;
constexpr int16_t kHigh = ToneQueue::kAmplitude;

std::vector<int16_t> Play(ToneQueue& queue, size_t samples) {
  std::vector<int16_t> out(samples, 1);
  // In uneven pieces, as a sound device asks.
  for (size_t at = 0; at < samples;) {
    size_t n = std::min<size_t>(samples - at, 333);
    queue.Fill(std::span(out).subspan(at, n));
    at += n;
  }
  return out;
}

int64_t SamplesOf(int64_t ticks) {
  return ticks * pc::Clock::kTickDivisor * kRate / pc::Clock::kPitHz;
}

TEST(ToneQueue, ASquareWaveOfTheFrequencyForTheTicksItLasted) {
  ToneQueue queue(kRate);
  queue.Start(1000);
  queue.End(9);  // half a second on the virtual clock, told at once
  int64_t length = SamplesOf(9);
  std::vector<int16_t> out = Play(queue, static_cast<size_t>(length + 500));
  for (int64_t i = 0; i < length; ++i)
    ASSERT_EQ(out[static_cast<size_t>(i)], (i / 24) % 2 == 0 ? kHigh : -kHigh) << "sample " << i;
  for (size_t i = static_cast<size_t>(length); i < out.size(); ++i)
    ASSERT_EQ(out[i], 0) << "sample " << i;
  EXPECT_TRUE(queue.Idle());
}

TEST(ToneQueue, TonesFollowOneAnotherAndAnOpenToneSoundsUntilItEnds) {
  ToneQueue queue(kRate);
  queue.Start(2000);
  queue.End(1);
  queue.Start(500);  // still sounding
  std::vector<int16_t> out = Play(queue, 20000);
  int64_t first = SamplesOf(1);
  EXPECT_EQ(out[0], kHigh);
  EXPECT_EQ(out[12], -kHigh);                               // 2000 Hz: 24 samples a period
  EXPECT_EQ(out[static_cast<size_t>(first)], kHigh);        // 500 Hz starts afresh
  EXPECT_EQ(out[static_cast<size_t>(first) + 48], -kHigh);  // 96 samples a period
  EXPECT_EQ(out[19999], (19999 - first) / 48 % 2 == 0 ? kHigh : -kHigh);
  queue.CutOpenTone();
  EXPECT_EQ(Play(queue, 10), std::vector<int16_t>(10, 0));
  EXPECT_TRUE(queue.Idle());
}

TEST(ToneQueue, InaudibleTonesAreSilenceOfTheirLength) {
  ToneQueue queue(kRate);
  queue.Start(0);
  queue.End(1);
  queue.Start(30000);
  queue.End(1);
  queue.Start(1000);
  queue.End(1);
  std::vector<int16_t> out = Play(queue, static_cast<size_t>(3 * SamplesOf(1)));
  EXPECT_EQ(out[static_cast<size_t>(2 * SamplesOf(1)) - 1], 0);
  EXPECT_EQ(out[static_cast<size_t>(2 * SamplesOf(1))], kHigh);
}

}  // namespace
