#pragma once
#include <string>

#include "loran/loran_screen.h"
#include "pc/machine.h"
#include "serial/serial_driver.h"

namespace loran {

// The serial link to the Long Ranger. Every command is one whole exchange:
// the port is opened, the receiver woken with the attention character, the
// command sent a character at a time with each echo checked, and the port
// closed with every vector given back, whatever the outcome.
class LongRangerLink {
 public:
  static constexpr int kBaud = 4800;
  static constexpr int kNoParity = 0;
  static constexpr int kStopBits = 1;
  static constexpr int kDataBits = 8;
  static constexpr char kAttention = '$';
  // The receiver answers the attention character with at least this many bytes.
  static constexpr int kAttentionAnswer = 3;
  // A wait gives up once its try counter passes this.
  static constexpr int kTryLimit = 9999;
  // A wrong echo: a high tone, then a low one, one clock tick each.
  static constexpr int kWrongEchoHigh = 2000;
  static constexpr int kWrongEchoLow = 500;

  // diagnostics: print on the printer what goes wrong (Alt-X).
  LongRangerLink(pc::Machine& machine, serial::SerialDriver& driver, LoranScreen& screen,
                 bool diagnostics)
      : machine_(machine), driver_(driver), screen_(screen), diagnostics_(diagnostics) {}

  // Empty when the command went through, else the error text.
  std::string SendCommand(int port, const std::string& command);
  // Echoes that were not the character sent, over all commands so far.
  int WrongEchoes() const { return wrong_echoes_; }

 private:
  // Tries until at least wanted bytes are waiting; false once the counter
  // has passed the limit. count: the bytes waiting at the last look.
  bool WaitForBytes(int port, int wanted, int& count, int& tries);
  // Everything waiting, as far as it was read.
  std::string ReadWaiting(int port, int count);
  std::string FailAttention(int port, const std::string& command, int count, int tries);
  std::string FailTries(int port, int tries);
  void CloseAndRestore(int port);
  // A line on the printer in diagnostic mode. A printer that cannot take
  // it loses the line; the export goes on.
  void Diagnostic(const std::string& line);

  pc::Machine& machine_;
  serial::SerialDriver& driver_;
  LoranScreen& screen_;
  bool diagnostics_;
  int wrong_echoes_ = 0;
};

}  // namespace loran
