#include "paced_loop.h"

#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>

namespace rxsim {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBitsPerCharacter = 10;  // start bit, 8 data bits, stop bit
constexpr auto kIdleWait = std::chrono::milliseconds(200);
constexpr size_t kReadChunk = 256;
// Waits end when they are due, not up to 50 us later as a timer's default
// slack allows: that is a fortieth of a character time at 4800 baud, twice
// for every byte of an exchange.
constexpr unsigned long kTimerSlackNanos = 1;
// Even so a wait wakes some tens of microseconds late. That lag is learnt
// from the waits that ran out (each moves it an eighth of the way) and
// taken off the next, and the rest waited without sleeping; a lag beyond
// the most is a loaded host, not its timer.
constexpr int kLagWeight = 8;
constexpr auto kMostLag = std::chrono::microseconds(300);

struct Outgoing {
  Clock::time_point due;
  uint8_t byte;
};

}  // namespace

bool ServeLine(PtyEnd& pty, Receiver& receiver, int baud, const volatile std::sig_atomic_t& stop,
               std::string& error) {
  const auto character_time = std::chrono::microseconds(kBitsPerCharacter * 1000000LL / baud);
  ::prctl(PR_SET_TIMERSLACK, kTimerSlackNanos);
  std::deque<Outgoing> outgoing;
  Clock::time_point wire_free = Clock::now();
  Clock::duration lag{};

  while (!stop) {
    Clock::time_point now = Clock::now();
    while (!outgoing.empty() && outgoing.front().due <= now) {
      ssize_t n = ::write(pty.fd(), &outgoing.front().byte, 1);
      if (n == 1) {
        outgoing.pop_front();
      } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
        error = std::string("writing to the pseudo-terminal: ") + std::strerror(errno);
        return false;
      } else {
        break;  // the other side is not reading yet; try again shortly
      }
    }
    if (receiver.HungUp() && outgoing.empty()) return true;

    Clock::duration wait =
        outgoing.empty() ? Clock::duration(kIdleWait)
                         : std::max(Clock::duration::zero(), outgoing.front().due - now - lag);
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
    timespec timeout{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
    pollfd fds{pty.fd(), POLLIN, 0};
    int ready = ::ppoll(&fds, 1, &timeout, nullptr);
    // A byte has come when the wait ends: its echo is due one character time
    // after this, whatever the reading and answering below take.
    Clock::time_point arrived = Clock::now();
    if (ready == 0 && !outgoing.empty() && wait > Clock::duration::zero()) {
      Clock::duration late =
          std::clamp<Clock::duration>(arrived - (now + wait), Clock::duration::zero(), kMostLag);
      lag += (late - lag) / kLagWeight;
    }
    if (ready < 0) {
      if (errno == EINTR) continue;
      error = std::string("waiting on the pseudo-terminal: ") + std::strerror(errno);
      return false;
    }
    if (ready == 0 || !(fds.revents & POLLIN)) continue;

    uint8_t bytes[kReadChunk];
    ssize_t got = ::read(pty.fd(), bytes, sizeof bytes);
    if (got <= 0) continue;
    for (ssize_t i = 0; i < got; ++i) {
      for (const Reply& reply : receiver.Take(bytes[i])) {
        Clock::time_point start =
            std::max(arrived + std::chrono::microseconds(reply.delay_micros), wire_free);
        wire_free = start + character_time;
        outgoing.push_back(Outgoing{wire_free, reply.byte});
      }
    }
  }
  return true;
}

}  // namespace rxsim
