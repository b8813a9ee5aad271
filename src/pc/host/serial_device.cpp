#include "pc/host/serial_device.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "pc/uart_registers.h"

namespace pc::host {

namespace {

struct Speed {
  int baud;
  speed_t code;
};
constexpr std::array<Speed, 17> kSpeeds = {{{50, B50},
                                            {75, B75},
                                            {110, B110},
                                            {134, B134},
                                            {150, B150},
                                            {200, B200},
                                            {300, B300},
                                            {600, B600},
                                            {1200, B1200},
                                            {1800, B1800},
                                            {2400, B2400},
                                            {4800, B4800},
                                            {9600, B9600},
                                            {19200, B19200},
                                            {38400, B38400},
                                            {57600, B57600},
                                            {115200, B115200}}};

constexpr uint8_t kMark = 0xFF;
constexpr size_t kMarkedLength = 3;
// How often the modem inputs are asked for: each asking is a system call.
constexpr int64_t kModemLookIntervalMicros = 1000;
constexpr uint8_t kReadyPeer = uart::kCts | uart::kDsr | uart::kDcd;

// The divisor gives rates such as 134.1; a standard speed within 1 % is it.
const Speed* NearSpeed(int baud) {
  for (const Speed& s : kSpeeds)
    if (std::abs(s.baud - baud) * 100 <= s.baud) return &s;
  return nullptr;
}

const Speed& NearestSpeed(int baud) {
  const Speed* best = &kSpeeds.front();
  for (const Speed& s : kSpeeds)
    if (std::abs(s.baud - baud) < std::abs(best->baud - baud)) best = &s;
  return *best;
}

}  // namespace

std::unique_ptr<SerialDevice> SerialDevice::Open(const std::string& path, std::string& error) {
  int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  termios t{};
  if (!::isatty(fd) || ::tcgetattr(fd, &t) != 0) {
    ::close(fd);
    error = path + " is not a serial device";
    return nullptr;
  }
  ::ioctl(fd, TIOCEXCL);
  ::cfmakeraw(&t);
  t.c_cflag |= CLOCAL | CREAD;
  t.c_cflag &= ~(HUPCL | CRTSCTS);
  t.c_iflag &= ~(IGNBRK | BRKINT | IGNPAR | ISTRIP | IXON | IXOFF);
  t.c_iflag |= PARMRK;
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  ::tcsetattr(fd, TCSANOW, &t);
  return std::unique_ptr<SerialDevice>(new SerialDevice(fd));
}

void SerialDevice::Configure(const LineSettings& settings) {
  FdLine::Configure(settings);
  termios t{};
  if (::tcgetattr(fd(), &t) != 0) return;
  t.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB);
  static constexpr std::array<tcflag_t, 4> kSizes = {CS5, CS6, CS7, CS8};
  t.c_cflag |= kSizes[static_cast<size_t>(settings.data_bits - 5)];
  switch (settings.parity) {
    case Parity::kNone:
      break;
    case Parity::kOdd:
      t.c_cflag |= PARENB | PARODD;
      break;
    case Parity::kEven:
      t.c_cflag |= PARENB;
      break;
    case Parity::kMark:
      t.c_cflag |= PARENB | CMSPAR | PARODD;
      break;
    case Parity::kSpace:
      t.c_cflag |= PARENB | CMSPAR;
      break;
  }
  parity_checked_ = settings.parity != Parity::kNone;
  if (parity_checked_)
    t.c_iflag |= INPCK;
  else
    t.c_iflag &= ~INPCK;
  if (settings.stop_bits == 2) t.c_cflag |= CSTOPB;
  int baud = settings.Baud();
  const Speed* speed = baud ? NearSpeed(baud) : nullptr;
  if (speed) {
    ::cfsetispeed(&t, speed->code);
    ::cfsetospeed(&t, speed->code);
  } else if (baud) {
    const Speed& near = NearestSpeed(baud);  // in case the exact rate is refused
    ::cfsetispeed(&t, near.code);
    ::cfsetospeed(&t, near.code);
  }
  ::tcsetattr(fd(), TCSANOW, &t);
  if (baud && !speed) SetCustomSpeed(fd(), baud);
}

void SerialDevice::SetModemControl(bool dtr, bool rts) {
  int on = (dtr ? TIOCM_DTR : 0) | (rts ? TIOCM_RTS : 0);
  int off = (dtr ? 0 : TIOCM_DTR) | (rts ? 0 : TIOCM_RTS);
  if (on) ::ioctl(fd(), TIOCMBIS, &on);
  if (off) ::ioctl(fd(), TIOCMBIC, &off);
}

void SerialDevice::SetBreak(bool on) { ::ioctl(fd(), on ? TIOCSBRK : TIOCCBRK); }

uint8_t SerialDevice::ModemInputs(int64_t now_micros) {
  if (!has_modem_lines_) return kReadyPeer;
  if (now_micros < next_modem_look_) return modem_inputs_;
  next_modem_look_ = now_micros + kModemLookIntervalMicros;
  int lines = 0;
  if (::ioctl(fd(), TIOCMGET, &lines) != 0) {
    has_modem_lines_ = false;  // an adapter without them: a ready peer
    return kReadyPeer;
  }
  modem_inputs_ = static_cast<uint8_t>(
      (lines & TIOCM_CTS ? uart::kCts : 0) | (lines & TIOCM_DSR ? uart::kDsr : 0) |
      (lines & TIOCM_RNG ? uart::kRi : 0) | (lines & TIOCM_CAR ? uart::kDcd : 0));
  return modem_inputs_;
}

std::optional<LineEvent> DecodeMarked(std::deque<uint8_t>& raw, bool parity_checked) {
  if (raw.empty()) return std::nullopt;
  auto take = [&raw](size_t n) {
    raw.erase(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(n));
  };
  uint8_t first = raw[0];
  if (first != kMark || (raw.size() >= 2 && raw[1] != kMark && raw[1] != 0)) {
    take(1);
    return LineEvent{first, 0};
  }
  if (raw.size() < 2) return std::nullopt;
  if (raw[1] == kMark) {
    take(2);
    return LineEvent{kMark, 0};
  }
  if (raw.size() < kMarkedLength) return std::nullopt;
  uint8_t byte = raw[2];
  take(kMarkedLength);
  if (byte == 0) return LineEvent{0, uart::kBreakInterrupt};
  return LineEvent{byte, parity_checked ? uart::kParityError : uart::kFramingError};
}

std::optional<LineEvent> SerialDevice::Decode(std::deque<uint8_t>& raw) {
  return DecodeMarked(raw, parity_checked_);
}

}  // namespace pc::host
