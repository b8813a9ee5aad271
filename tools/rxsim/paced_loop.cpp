#include "paced_loop.h"

#include <poll.h>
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

struct Outgoing {
  Clock::time_point due;
  uint8_t byte;
};

}  // namespace

bool ServeLine(PtyEnd& pty, Receiver& receiver, int baud, const volatile std::sig_atomic_t& stop,
               std::string& error) {
  const auto character_time = std::chrono::microseconds(kBitsPerCharacter * 1000000LL / baud);
  std::deque<Outgoing> outgoing;
  Clock::time_point wire_free = Clock::now();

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

    Clock::duration wait = outgoing.empty()
                               ? Clock::duration(kIdleWait)
                               : std::max(Clock::duration::zero(), outgoing.front().due - now);
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
    timespec timeout{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
    pollfd fds{pty.fd(), POLLIN, 0};
    int ready = ::ppoll(&fds, 1, &timeout, nullptr);
    if (ready < 0) {
      if (errno == EINTR) continue;
      error = std::string("waiting on the pseudo-terminal: ") + std::strerror(errno);
      return false;
    }
    if (ready == 0 || !(fds.revents & POLLIN)) continue;

    uint8_t bytes[kReadChunk];
    ssize_t got = ::read(pty.fd(), bytes, sizeof bytes);
    if (got <= 0) continue;
    Clock::time_point arrived = Clock::now();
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
