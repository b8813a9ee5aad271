#include "pc/host/fd_line.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "pc/uart_registers.h"

namespace pc::host {

namespace {
constexpr size_t kReadChunk = 256;
// Bytes a host that does not read may be owed before new ones are dropped,
// as a wire with nobody listening loses them.
constexpr size_t kMostHeldBack = 64 * 1024;
// After finding nothing to read, look again this much later at most, unless
// the machine has seen the descriptor turn readable: each look is a system
// call, and the UART asks at every port access.
constexpr int64_t kMostReadIntervalMicros = 1000;
constexpr uint8_t kReadyPeer = uart::kCts | uart::kDsr | uart::kDcd;
}  // namespace

FdLine::FdLine(int fd) : fd_(fd) {
  int flags = ::fcntl(fd_, F_GETFL);
  if (flags >= 0) ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK);
}

FdLine::~FdLine() {
  Flush();
  ::close(fd_);
}

void FdLine::Configure(const LineSettings& settings) {
  character_micros_ = settings.CharacterMicros();
}

void FdLine::Transmit(uint8_t byte, int64_t) {
  if (out_.size() < kMostHeldBack) out_.push_back(byte);
  Flush();
}

void FdLine::Flush() {
  while (!out_.empty()) {
    ssize_t n = ::write(fd_, out_.data(), out_.size());
    if (n <= 0) {
      if (n < 0 && errno == EINTR) continue;
      return;  // full for now, or gone: try again later
    }
    out_.erase(out_.begin(), out_.begin() + n);
  }
}

void FdLine::Fill(int64_t now_micros) {
  if (now_micros < next_read_at_ && !readable_) return;
  readable_ = false;
  uint8_t buffer[kReadChunk];
  ssize_t n = ::read(fd_, buffer, sizeof buffer);
  if (n > 0) {
    raw_.insert(raw_.end(), buffer, buffer + n);
  } else {
    next_read_at_ = now_micros + std::min(character_micros_, kMostReadIntervalMicros);
  }
}

std::optional<LineEvent> FdLine::Decode(std::deque<uint8_t>& raw) {
  if (raw.empty()) return std::nullopt;
  LineEvent event{raw.front(), 0};
  raw.pop_front();
  return event;
}

std::optional<LineEvent> FdLine::Receive(int64_t now_micros, bool receiver_free) {
  Flush();
  receiver_full_ = !receiver_free;
  if (!receiver_free || now_micros < next_take_at_) return std::nullopt;
  std::optional<LineEvent> event = Decode(raw_);
  if (!event) {
    Fill(now_micros);
    event = Decode(raw_);
  }
  if (event) next_take_at_ = now_micros + character_micros_;
  return event;
}

uint8_t FdLine::ModemInputs(int64_t) { return kReadyPeer; }

std::optional<int64_t> FdLine::NextArrival() const {
  // Bytes already read are due one character time apart; while the UART
  // still holds one, the next waits for the program, not for time.
  if (raw_.empty() || receiver_full_) return std::nullopt;
  return next_take_at_;
}

}  // namespace pc::host
