// How the machine waits: on the host for whatever comes first, or, on the
// virtual clock, by moving time straight to it.
#include <poll.h>
#include <sys/prctl.h>

#include <algorithm>
#include <array>
#include <limits>

#include "pc/machine.h"

namespace pc {

namespace {

constexpr auto kPresentInterval = std::chrono::milliseconds(15);
constexpr int64_t kMicrosPerSecond = 1000000;
constexpr int64_t kNanosPerMicro = 1000;
// A wait on the host ends this close to when it was asked to; the default
// slack of 50 us is half a try of a serial wait.
constexpr unsigned long kTimerSlackNanos = 1;
constexpr short kWoken = POLLIN | POLLHUP | POLLERR;

int64_t MicrosSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                               start)
      .count();
}

}  // namespace

void Machine::SetUpHostWaits() { ::prctl(PR_SET_TIMERSLACK, kTimerSlackNanos); }

void Machine::Poll() { PollUntil(std::numeric_limits<int64_t>::max()); }

void Machine::PollUntil(int64_t micros) {
  int64_t now = clock_.NowMicros();
  int64_t wait = std::max<int64_t>(std::min(micros, NextDue()) - now, 0);
  if (!clock_.IsVirtual()) {
    WaitOnHost(wait);
  } else {
    // Something due now still moves time on, so a loop that polls for
    // it cannot stand still.
    wait = std::max<int64_t>(wait, 1);
    clock_.Advance(serial_.RealLineOpen() ? WaitOnHost(wait) : wait);
  }
  Boundary();
  keyboard_.Collect();
  PresentIfDue();
}

int64_t Machine::NextDue() const {
  int64_t next = Clock::TicksToMicros(clock_.Ticks() + 1);
  if (std::optional<int64_t> event = serial_.NextEvent()) next = std::min(next, *event);
  return next;
}

int64_t Machine::WaitOnHost(int64_t micros) {
  auto start = std::chrono::steady_clock::now();
  // The screen is shown while the program waits, not only when it wakes.
  auto until_present = std::chrono::duration_cast<std::chrono::microseconds>(
                           last_present_ + kPresentInterval - start)
                           .count();
  int64_t timeout = std::clamp<int64_t>(until_present, 0, micros);

  std::array<pollfd, 1 + SerialPorts::kPorts> fds{};
  std::array<int, 1 + SerialPorts::kPorts> coms{};  // 0: the keyboard
  nfds_t count = 0;
  if (int fd = keyboard_.WaitDescriptor(); fd >= 0) fds[count++] = pollfd{fd, POLLIN, 0};
  for (int com = 1; com <= SerialPorts::kPorts; ++com)
    if (int fd = serial_.WaitDescriptor(com); fd >= 0) {
      coms[count] = com;
      fds[count++] = pollfd{fd, POLLIN, 0};
    }
  timespec ts{static_cast<time_t>(timeout / kMicrosPerSecond),
              static_cast<long>(timeout % kMicrosPerSecond * kNanosPerMicro)};
  if (::ppoll(fds.data(), count, &ts, nullptr) > 0)
    for (nfds_t i = 0; i < count; ++i)
      if (coms[i] != 0 && (fds[i].revents & kWoken)) serial_.Readable(coms[i]);
  return std::min(MicrosSince(start), micros);
}

void Machine::PresentIfDue() {
  auto now = std::chrono::steady_clock::now();
  if (now - last_present_ >= kPresentInterval) {
    display_->Present(video_);
    last_present_ = now;
  }
}

void Machine::Present() {
  display_->Present(video_);
  last_present_ = std::chrono::steady_clock::now();
}

}  // namespace pc
