#include "common/machine_routines.h"

namespace common {

namespace {
constexpr uint8_t kChannel2SquareWave = 0xB6;  // channel 2, low then high byte, mode 3
constexpr int kLowestAudible = 37;
// The divisor the programs use: close to, not exactly, the timer's 1193182 Hz.
constexpr int kToneClock = 1190000;
constexpr uint8_t kSpeakerOn = pc::Speaker::kGateBit | pc::Speaker::kSpeakerDataBit;
// Status bits that mean the printer cannot take a character.
constexpr uint8_t kPrinterTrouble = pc::Printer::kTimeOut | pc::Printer::kUnusedBit1 |
                                    pc::Printer::kIoError | pc::Printer::kOutOfPaper;
constexpr uint8_t kAcknowledgeFlip = pc::Printer::kAcknowledge;
}  // namespace

void PlayTone(pc::Machine& machine, int frequency, int ticks) {
  machine.Out(pc::Speaker::kTimerControl, kChannel2SquareWave);
  if (frequency < kLowestAudible) return;
  int divisor = kToneClock / frequency;
  machine.Out(pc::Speaker::kTimerChannel2, static_cast<uint8_t>(divisor & 0xFF));
  machine.Out(pc::Speaker::kTimerChannel2, static_cast<uint8_t>((divisor >> 8) & 0xFF));
  machine.Out(pc::Speaker::kSystemControl,
              static_cast<uint8_t>(machine.In(pc::Speaker::kSystemControl) | kSpeakerOn));
  WaitTicks(machine, ticks);
  machine.Out(pc::Speaker::kSystemControl,
              static_cast<uint8_t>(machine.In(pc::Speaker::kSystemControl) & ~kSpeakerOn));
}

void WaitTicks(pc::Machine& machine, int ticks) {
  pc::Memory& memory = machine.memory();
  for (int i = 0; i < ticks; ++i) {
    uint8_t seen = memory.Read8(pc::bda::kSegment, pc::bda::kTickCount);
    while (memory.Read8(pc::bda::kSegment, pc::bda::kTickCount) == seen) machine.Poll();
  }
}

pc::KeyPress WaitForKey(pc::Machine& machine) {
  for (;;) {
    if (std::optional<pc::KeyPress> key = machine.PollKey()) return *key;
    if (!machine.keyboard().KeysCanCome()) throw pc::KeyScriptEnded{};
  }
}

void PrintString(pc::Machine& machine, int printer, const std::string& text, int& sent,
                 int& status) {
  sent = 0;
  status = 0;
  int port = printer - 1;
  for (char c : text) {
    uint8_t st = machine.printer().Status(port);
    if (st & kPrinterTrouble) {
      status = st ^ kAcknowledgeFlip;
      return;
    }
    st = machine.printer().PrintChar(port, static_cast<uint8_t>(c));
    if (st & kPrinterTrouble) {
      status = st ^ kAcknowledgeFlip;
      return;
    }
    ++sent;
  }
}

}  // namespace common
