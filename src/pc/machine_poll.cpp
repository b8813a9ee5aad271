// How the machine waits: on the host for whatever comes first, or, on the
// virtual clock, by moving time straight to it.
#include <poll.h>

#include <algorithm>
#include <array>
#include <limits>

#include "pc/machine.h"

namespace pc {

namespace {

constexpr auto kPresentInterval = std::chrono::milliseconds(15);
constexpr short kGone = POLLHUP | POLLERR | POLLNVAL;

}  // namespace

void Machine::Poll() { PollUntil(std::numeric_limits<int64_t>::max()); }

void Machine::PollUntil(int64_t micros) {
  int64_t now = clock_.NowMicros();
  // A scripted key is typed as soon as the program looks for one, not at the
  // next thing due.
  int64_t wait =
      keyboard_.ScriptKeyDue() ? 0 : std::max<int64_t>(std::min(micros, NextDue()) - now, 0);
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
  // A changed screen is shown while the program waits, not only when it
  // wakes; an unchanged one wakes nobody.
  auto until_present = std::chrono::duration_cast<std::chrono::microseconds>(
                           last_present_ + kPresentInterval - start)
                           .count();
  int64_t timeout = micros;
  if (until_present < timeout && ScreenChanged()) timeout = std::max<int64_t>(until_present, 0);
  if (std::optional<int64_t> own = display_->MicrosToOwnChange())
    timeout = std::clamp<int64_t>(*own, 0, timeout);

  std::array<pollfd, 1 + SerialPorts::kPorts> fds{};
  std::array<int, 1 + SerialPorts::kPorts> coms{};  // 0: the keyboard
  nfds_t count = 0;
  if (int fd = keyboard_.WaitDescriptor(); fd >= 0) fds[count++] = pollfd{fd, POLLIN, 0};
  for (int com = 1; com <= SerialPorts::kPorts; ++com)
    if (int fd = serial_.WaitDescriptor(com); fd >= 0) {
      coms[count] = com;
      fds[count++] = pollfd{fd, POLLIN, 0};
    }
  int64_t waited = host_.waits->Wait(fds.data(), count, timeout);
  for (nfds_t i = 0; i < count; ++i) {
    if (coms[i] == 0) continue;
    if (fds[i].revents & POLLIN) serial_.Readable(coms[i]);
    if (fds[i].revents & kGone) serial_.HungUp(coms[i]);
  }
  return waited;
}

void Machine::PresentIfDue() {
  std::optional<int64_t> own = display_->MicrosToOwnChange();
  if (own && *own <= 0) {
    Present();
    return;
  }
  if (std::chrono::steady_clock::now() - last_present_ >= kPresentInterval && ScreenChanged())
    Present();
}

void Machine::Present() {
  display_->Present(Screen());
  presented_ = ScreenState::Of(memory_, Screen());
  last_present_ = std::chrono::steady_clock::now();
}

}  // namespace pc
