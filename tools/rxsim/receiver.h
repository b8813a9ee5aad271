#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rxsim {

// How the simulated receiver behaves. The defaults make a receiver that
// does everything right; each other setting is one way to misbehave.
struct Behaviour {
  // Bytes that answer the attention character; fewer than 3 is a short
  // answer, 0 no answer at all.
  int answer_bytes = 3;
  // Every n-th echo is the wrong byte; 0: none.
  int wrong_echo_every = 0;
  // Extra idle time on the line before each echo.
  int64_t echo_delay_micros = 0;
  // After this many echoes the receiver stops echoing; -1: never.
  long echo_limit = -1;
  // After this many commands the receiver drops the line; -1: never.
  long hang_up_after = -1;
};

// One byte going back to the host, after some idle time on the line.
struct Reply {
  int64_t delay_micros = 0;
  uint8_t byte = 0;
};

// The receiver's side of the exchange: an attention character ("$") is
// answered, every byte after it echoed, and a CR ends the command.
class Receiver {
 public:
  static constexpr uint8_t kAttention = '$';
  static constexpr uint8_t kCommandEnd = '\r';

  explicit Receiver(Behaviour behaviour) : behaviour_(behaviour) {}

  // A byte from the host; what goes back, in order.
  std::vector<Reply> Take(uint8_t byte);

  // Commands received whole, without their CR.
  const std::vector<std::string>& Commands() const { return commands_; }
  // Told of each command as it completes.
  void OnCommand(std::function<void(const std::string&)> listener) {
    listener_ = std::move(listener);
  }
  // Told of every byte from the host, as it came.
  void OnByte(std::function<void(uint8_t)> listener) { byte_listener_ = std::move(listener); }
  // The line has been dropped: nothing more is answered.
  bool HungUp() const { return hung_up_; }

 private:
  std::vector<Reply> Echo(uint8_t byte);

  Behaviour behaviour_;
  bool in_command_ = false;
  std::string current_;
  std::vector<std::string> commands_;
  long echoes_ = 0;
  bool hung_up_ = false;
  std::function<void(const std::string&)> listener_;
  std::function<void(uint8_t)> byte_listener_;
};

// The answer to the attention character: n bytes.
std::string AttentionAnswer(int n);
// What a wrong echo of the byte is.
uint8_t WrongEcho(uint8_t byte);

}  // namespace rxsim
