#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "pc/clock.h"
#include "pc/serial_line.h"

namespace pc {

// A test line: the far end sends characters, breaks and bad characters at
// the rate the UART is programmed for, one character time each in the
// machine's time, whether or not the program keeps up; it records what the
// UART sends and lets a test set the modem inputs.
class ScriptedLine : public SerialLine {
 public:
  explicit ScriptedLine(const Clock& clock) : clock_(clock) {}

  // Queued behind whatever the far end is still sending.
  void Send(std::string_view bytes);
  void SendByte(uint8_t byte, uint8_t errors = 0);
  void SendBreak();
  void SendFramingError(uint8_t byte);
  void SendParityError(uint8_t byte);
  // The line idles for a while before the next queued character.
  void Pause(int64_t micros);
  // Characters queued and not yet arrived.
  size_t Pending() const;

  // CTS, DSR, RI and DCD as modem status bits 4 to 7.
  void SetModemInputs(uint8_t lines) { modem_inputs_ = lines; }
  uint8_t ModemInputsSet() const { return modem_inputs_; }

  // What the UART has sent so far.
  const std::string& Transmitted() const { return transmitted_; }
  std::string TakeTransmitted();
  // The far end hears each character as it arrives (to answer or echo).
  void OnTransmit(std::function<void(uint8_t)> listener) { listener_ = std::move(listener); }

  const LineSettings& Settings() const { return settings_; }
  bool Dtr() const { return dtr_; }
  bool Rts() const { return rts_; }
  bool BreakOn() const { return break_on_; }

  void Configure(const LineSettings& settings) override { settings_ = settings; }
  void SetModemControl(bool dtr, bool rts) override {
    dtr_ = dtr;
    rts_ = rts;
  }
  void SetBreak(bool on) override { break_on_ = on; }
  void Transmit(uint8_t byte, int64_t now_micros) override;
  std::optional<LineEvent> Receive(int64_t now_micros, bool receiver_free) override;
  uint8_t ModemInputs(int64_t) override { return modem_inputs_; }
  std::optional<int64_t> NextArrival() const override;

 private:
  struct Item {
    LineEvent event;
    int64_t pause_micros = -1;  // >= 0: an idle stretch, not a character
    int64_t queued_at = 0;
    int64_t done_at = -1;  // set when it starts on the wire
  };
  void Queue(Item item);
  int64_t DoneAt(const Item& item) const;

  const Clock& clock_;
  std::deque<Item> queue_;
  int64_t wire_free_at_ = 0;
  std::string transmitted_;
  std::function<void(uint8_t)> listener_;
  LineSettings settings_;
  // A far end that is ready: CTS, DSR and DCD on.
  uint8_t modem_inputs_ = 0xB0;
  bool dtr_ = false, rts_ = false, break_on_ = false;
};

}  // namespace pc
