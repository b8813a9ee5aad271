#include "pc/host/pty_line.h"

#include <pty.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace pc::host {

namespace {

bool IsSymlink(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::string LinkTarget(const std::string& path) {
  char buffer[PATH_MAX];
  ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer - 1);
  return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

}  // namespace

std::unique_ptr<PtyLine> PtyLine::Open(const std::string& link_path, std::string& error) {
  int master = -1, peer = -1;
  char name[PATH_MAX] = {};
  if (::openpty(&master, &peer, name, nullptr, nullptr) != 0) {
    error = std::string("cannot open a pseudo-terminal: ") + std::strerror(errno);
    return nullptr;
  }
  // Bytes pass both ways untouched: no echo, no line editing, no newline
  // translation.
  termios t{};
  if (::tcgetattr(peer, &t) == 0) {
    ::cfmakeraw(&t);
    ::tcsetattr(peer, TCSANOW, &t);
  }
  if (!link_path.empty()) {
    // Only a stale link is replaced, never a file that is something else.
    if (IsSymlink(link_path)) ::unlink(link_path.c_str());
    if (::symlink(name, link_path.c_str()) != 0) {
      error =
          "cannot make the link " + link_path + " to the pseudo-terminal: " + std::strerror(errno);
      ::close(master);
      ::close(peer);
      return nullptr;
    }
  }
  return std::unique_ptr<PtyLine>(new PtyLine(master, peer, name, link_path));
}

PtyLine::~PtyLine() {
  if (!link_path_.empty() && IsSymlink(link_path_) && LinkTarget(link_path_) == device_path_)
    ::unlink(link_path_.c_str());
  ::close(peer_side_);
}

}  // namespace pc::host
