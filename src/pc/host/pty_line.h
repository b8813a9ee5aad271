#pragma once
#include <memory>
#include <string>

#include "pc/host/fd_line.h"

namespace pc::host {

// A pseudo-terminal: the UART talks to its master side, and another program
// (a receiver simulator, a terminal) opens the other side as its serial
// port. Optionally a symbolic link gives that side a fixed name.
class PtyLine : public FdLine {
 public:
  // nullptr with a message when no pseudo-terminal can be had.
  static std::unique_ptr<PtyLine> Open(const std::string& link_path, std::string& error);
  ~PtyLine() override;

  // Where the peer opens it: the link when one was asked for, else the device.
  const std::string& PeerPath() const { return link_path_.empty() ? device_path_ : link_path_; }
  const std::string& DevicePath() const { return device_path_; }

 private:
  PtyLine(int master, int peer_side, std::string device_path, std::string link_path)
      : FdLine(master),
        peer_side_(peer_side),
        device_path_(std::move(device_path)),
        link_path_(std::move(link_path)) {}

  // Held open so the master neither fails nor loses what is written before
  // a peer comes.
  int peer_side_;
  std::string device_path_;
  std::string link_path_;
};

}  // namespace pc::host
