#pragma once
#include <cstddef>
#include <cstdint>

#include "pc/host_waits.h"

namespace pc::host {

// Waits on host descriptors for a span of real time, ending as close to its
// end as the host allows. A sleeping wait wakes late by the host's timer
// and scheduling lag (tens of microseconds, a third of a serial try); that
// lag is learnt from the waits that ran out and is taken off the sleep, and
// the rest is waited by looking at the descriptors without sleeping.
class HostWait final : public HostWaits {
 public:
  // Sets the process's timer slack to the least the host allows.
  HostWait();

  // Until micros have passed or one of count descriptors is ready (revents
  // set); the real time waited.
  int64_t Wait(pollfd* fds, size_t count, int64_t micros) override;

 private:
  // The learnt lag, in eighths of a microsecond.
  int64_t lag_eighths_ = 0;
};

}  // namespace pc::host
