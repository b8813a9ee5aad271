#include "pc/scripted_line.h"

#include <algorithm>

#include "pc/uart_registers.h"

namespace pc {

void ScriptedLine::Queue(Item item) {
  item.queued_at = clock_.NowMicros();
  queue_.push_back(item);
}

void ScriptedLine::Send(std::string_view bytes) {
  for (char c : bytes) SendByte(static_cast<uint8_t>(c));
}

void ScriptedLine::SendByte(uint8_t byte, uint8_t errors) { Queue(Item{LineEvent{byte, errors}}); }

// A break reaches the receiver as a character 0 with the break indication.
void ScriptedLine::SendBreak() { SendByte(0, uart::kBreakInterrupt); }

void ScriptedLine::SendFramingError(uint8_t byte) { SendByte(byte, uart::kFramingError); }

void ScriptedLine::SendParityError(uint8_t byte) { SendByte(byte, uart::kParityError); }

void ScriptedLine::Pause(int64_t micros) {
  Item item;
  item.pause_micros = std::max<int64_t>(micros, 0);
  Queue(item);
}

size_t ScriptedLine::Pending() const {
  return static_cast<size_t>(std::count_if(queue_.begin(), queue_.end(),
                                           [](const Item& i) { return i.pause_micros < 0; }));
}

std::string ScriptedLine::TakeTransmitted() {
  std::string out;
  out.swap(transmitted_);
  return out;
}

void ScriptedLine::Transmit(uint8_t byte, int64_t) {
  transmitted_.push_back(static_cast<char>(byte));
  if (listener_) listener_(byte);
}

int64_t ScriptedLine::DoneAt(const Item& item) const {
  if (item.done_at >= 0) return item.done_at;
  int64_t start = std::max(wire_free_at_, item.queued_at);
  return start + (item.pause_micros >= 0 ? item.pause_micros : settings_.CharacterMicros());
}

std::optional<int64_t> ScriptedLine::NextArrival() const {
  if (queue_.empty()) return std::nullopt;
  return DoneAt(queue_.front());
}

std::optional<LineEvent> ScriptedLine::Receive(int64_t now_micros, bool) {
  while (!queue_.empty()) {
    Item& head = queue_.front();
    // The rate counts from when the character starts on the wire.
    if (head.done_at < 0) head.done_at = DoneAt(head);
    if (now_micros < head.done_at) return std::nullopt;
    wire_free_at_ = head.done_at;
    Item item = head;
    queue_.pop_front();
    if (item.pause_micros < 0) return item.event;
  }
  return std::nullopt;
}

}  // namespace pc
