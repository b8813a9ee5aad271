#pragma once
#include <signal.h>
#include <termios.h>

#include <array>
#include <cstddef>
#include <string_view>

namespace pc::host {

// Puts the terminal back the way the program found it, from ordinary code or
// from a signal handler: a user must get a working shell back however the
// program ends, by Ctrl-C, kill, hang-up or crash.
class TerminalRestore {
 public:
  TerminalRestore() = default;
  TerminalRestore(const TerminalRestore&) = delete;
  TerminalRestore& operator=(const TerminalRestore&) = delete;
  ~TerminalRestore() { Disarm(); }

  // Saves the terminal's modes and the signal actions in force. Call before
  // curses takes the terminal over. False when the modes cannot be read.
  bool Capture(int in_fd, int out_fd);
  // The control strings that leave full-screen mode (attributes off, cursor
  // shown, keypad back, normal screen), as the terminal description has them.
  void SetLeaveSequence(std::string_view sequence);

  // From now on the terminating signals and the crash signals restore the
  // terminal, then end the program as the signal would have. A terminating
  // signal that was ignored at the start stays ignored.
  void Arm();
  // Puts back the signal actions that Capture saw.
  void Disarm();

  // Writes the leave sequence and puts the saved modes back. Uses only
  // async-signal-safe calls.
  void RestoreNow() const;

 private:
  static constexpr std::array<int, 9> kSignals = {SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                                                  SIGABRT, SIGBUS,  SIGFPE, SIGILL};
  static constexpr size_t kMaxLeave = 256;

  int in_fd_ = -1;
  int out_fd_ = -1;
  struct termios saved_ {};
  std::array<struct sigaction, kSignals.size()> previous_{};
  std::array<bool, kSignals.size()> installed_{};
  std::array<char, kMaxLeave> leave_{};
  size_t leave_length_ = 0;
  bool captured_ = false;
  bool armed_ = false;
};

}  // namespace pc::host
