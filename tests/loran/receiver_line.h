#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pc/machine.h"
#include "pc/scripted_line.h"
#include "receiver.h"

namespace loran_testing {

// The simulated receiver behind a test line on a COM port of the machine:
// what the UART sends reaches the receiver, and its answers come back at
// the line's rate in the machine's own time.
class ReceiverOnLine {
 public:
  explicit ReceiverOnLine(pc::Machine& machine, rxsim::Behaviour behaviour = {}, int com = 1)
      : receiver_(behaviour) {
    auto line = std::make_unique<pc::ScriptedLine>(machine.clock());
    line_ = line.get();
    line_->OnTransmit([this](uint8_t byte) {
      settings_ = line_->Settings();
      if (byte == '\r' && command_sent_) command_sent_();
      for (const rxsim::Reply& reply : receiver_.Take(byte)) {
        if (reply.delay_micros > 0) line_->Pause(reply.delay_micros);
        line_->SendByte(reply.byte);
      }
    });
    machine.serial().Connect(com, std::move(line));
  }

  const std::vector<std::string>& Commands() const { return receiver_.Commands(); }
  // Called as the last byte of each command (its CR) leaves the program, to
  // look at the screen while it sends.
  void OnCommandSent(std::function<void()> seen) { command_sent_ = std::move(seen); }
  // Every byte the program sent, attention characters included.
  const std::string& Wire() const { return line_->Transmitted(); }
  // How the UART was set when it sent the last byte.
  const pc::LineSettings& LastSettings() const { return settings_; }

 private:
  rxsim::Receiver receiver_;
  pc::ScriptedLine* line_ = nullptr;
  pc::LineSettings settings_;
  std::function<void()> command_sent_;
};

}  // namespace loran_testing
