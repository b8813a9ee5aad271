#pragma once
#include <cstddef>
#include <cstdint>

struct pollfd;

namespace pc {

// How the machine waits on the real machine's descriptors (keys, serial
// lines) for a span of real time. pc/host/ implements it.
class HostWaits {
 public:
  virtual ~HostWaits() = default;
  // Until micros have passed or one of count descriptors is ready (revents
  // set); the real time waited.
  virtual int64_t Wait(pollfd* fds, size_t count, int64_t micros) = 0;
};

}  // namespace pc
