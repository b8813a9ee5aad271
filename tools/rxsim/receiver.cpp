#include "receiver.h"

namespace rxsim {

namespace {
// The receiver's ready answer, repeated as often as the length asks.
constexpr char kReady[] = "OK\r";
constexpr size_t kReadyLength = sizeof kReady - 1;
}  // namespace

std::string AttentionAnswer(int n) {
  std::string answer;
  for (int i = 0; i < n; ++i) answer.push_back(kReady[static_cast<size_t>(i) % kReadyLength]);
  return answer;
}

uint8_t WrongEcho(uint8_t byte) { return byte == '?' ? '!' : '?'; }

std::vector<Reply> Receiver::Take(uint8_t byte) {
  if (hung_up_) return {};
  if (byte_listener_) byte_listener_(byte);
  if (byte == kAttention) {
    // A command cut short by a new attention is lost, as on the receiver.
    in_command_ = true;
    current_.clear();
    std::vector<Reply> replies;
    for (char c : AttentionAnswer(behaviour_.answer_bytes))
      replies.push_back(Reply{0, static_cast<uint8_t>(c)});
    return replies;
  }
  // Outside a command the receiver is not listening.
  if (!in_command_) return {};
  std::vector<Reply> replies = Echo(byte);
  if (byte != kCommandEnd) {
    current_.push_back(static_cast<char>(byte));
    return replies;
  }
  in_command_ = false;
  commands_.push_back(current_);
  if (listener_) listener_(current_);
  current_.clear();
  if (behaviour_.hang_up_after >= 0 &&
      static_cast<long>(commands_.size()) >= behaviour_.hang_up_after)
    hung_up_ = true;
  return replies;
}

std::vector<Reply> Receiver::Echo(uint8_t byte) {
  if (behaviour_.echo_limit >= 0 && echoes_ >= behaviour_.echo_limit) return {};
  ++echoes_;
  bool wrong = behaviour_.wrong_echo_every > 0 && echoes_ % behaviour_.wrong_echo_every == 0;
  return {Reply{behaviour_.echo_delay_micros, wrong ? WrongEcho(byte) : byte}};
}

}  // namespace rxsim
