#pragma once
#include <string>

namespace rxsim {

// The master side of a pseudo-terminal in raw mode. The slave side is kept
// open as well, so that a program may open and close its path as it likes
// without the line dropping in between.
class PtyEnd {
 public:
  PtyEnd() = default;
  ~PtyEnd();
  PtyEnd(const PtyEnd&) = delete;
  PtyEnd& operator=(const PtyEnd&) = delete;

  // False with the reason in error.
  bool Open(std::string& error);
  // Hangs up: the program on the other side sees the line drop, once it
  // has read what was sent before (a second at most).
  void HangUp();
  void Close();

  int fd() const { return master_; }
  const std::string& path() const { return path_; }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string path_;
};

}  // namespace rxsim
