#include "pty_end.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <thread>

namespace rxsim {

PtyEnd::~PtyEnd() { Close(); }

bool PtyEnd::Open(std::string& error) {
  char name[PATH_MAX] = {};
  if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
    error = std::string("cannot open a pseudo-terminal: ") + std::strerror(errno);
    return false;
  }
  path_ = name;
  // The line carries bytes, not text: no echo, no line editing, no CR
  // translation on either side.
  for (int fd : {master_, slave_}) {
    termios t{};
    if (::tcgetattr(fd, &t) == 0) {
      ::cfmakeraw(&t);
      ::tcsetattr(fd, TCSANOW, &t);
    }
  }
  ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
  ::fcntl(master_, F_SETFD, FD_CLOEXEC);
  ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
  return true;
}

void PtyEnd::HangUp() {
  // Closing drops what the other side has not read yet. The kernel passes
  // written bytes on in its own time, so they are given a moment to arrive
  // before the queue is watched.
  constexpr int kMostWaits = 200;
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  for (int i = 0; i < kMostWaits && slave_ >= 0; ++i) {
    int waiting = 0;
    if (::ioctl(slave_, FIONREAD, &waiting) != 0 || waiting == 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  Close();
}

void PtyEnd::Close() {
  if (slave_ >= 0) ::close(slave_);
  if (master_ >= 0) ::close(master_);
  slave_ = master_ = -1;
}

}  // namespace rxsim
