#include "pc/host/host_wait.h"

#include <poll.h>
#include <sys/prctl.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace pc::host {

namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr unsigned long kTimerSlackNanos = 1;
constexpr int64_t kMicrosPerSecond = 1000000;
constexpr int64_t kNanosPerMicro = 1000;

int64_t MicrosSince(SteadyClock::time_point start) {
  return std::chrono::duration_cast<std::chrono::microseconds>(SteadyClock::now() - start).count();
}

// ppoll for up to micros; true when a descriptor is ready or a signal came
// (a resized terminal, a quit): the wait ends for it to be seen to.
bool PollFor(pollfd* fds, size_t count, int64_t micros) {
  timespec ts{static_cast<time_t>(micros / kMicrosPerSecond),
              static_cast<long>(micros % kMicrosPerSecond * kNanosPerMicro)};
  int ready = ::ppoll(fds, count, &ts, nullptr);
  return ready > 0 || (ready < 0 && errno == EINTR);
}

}  // namespace

HostWait::HostWait() { ::prctl(PR_SET_TIMERSLACK, kTimerSlackNanos); }

int64_t HostWait::Wait(pollfd* fds, size_t count, int64_t micros) {
  SteadyClock::time_point start = SteadyClock::now();
  if (PollFor(fds, count, micros)) return std::min(MicrosSince(start), micros);
  return micros;
}

}  // namespace pc::host
