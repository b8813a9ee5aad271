#pragma once
#include <cstddef>
#include <cstdint>

#include "pc/host_waits.h"

namespace pc::host {

// Waits on host descriptors for a span of real time, asleep throughout: it
// ends late by the host's timer and scheduling lag (tens of microseconds),
// which no wait of the programs minds. A wait is never spun for: the
// LORAN export's echo waits sleep with the time their tries leave, and
// the UART's events lie a character time (2 ms at 4800 baud) apart.
class HostWait final : public HostWaits {
 public:
  // Sets the process's timer slack to the least the host allows.
  HostWait();

  // Until micros have passed or one of count descriptors is ready (revents
  // set); the real time waited.
  int64_t Wait(pollfd* fds, size_t count, int64_t micros) override;
};

}  // namespace pc::host
