#include <algorithm>

#include "common/basic_format.h"
#include "common/machine_routines.h"
#include "loran/line_try.h"
#include "loran/long_ranger_link.h"

namespace loran {

namespace {
constexpr int kPrinter = 1;
constexpr int kToneTicks = 1;
// ReadString fills the buffer it is given; this much room beyond the count
// takes bytes that arrive meanwhile.
constexpr int kReadRoom = 100;
}  // namespace

std::string LongRangerLink::SendCommand(int port, const std::string& command) {
  int status = 0;
  driver_.ClosePort(port, status);
  if (status != 0) {
    Diagnostic("Error closing com port");
    driver_.ClosePort(port, status);
    screen_.Beep();
    driver_.RestoreVectors();
    return "Connection Error: " + std::to_string(status);
  }
  // A failed step does not stop the exchange: it fails at the next wait.
  driver_.MakeBuffers(port, status);
  if (status != 0) Diagnostic("Error making buffers");
  driver_.OpenPort(port, kBaud, kNoParity, kStopBits, kDataBits, status);
  if (status != 0) Diagnostic("Error opening comm port");
  driver_.ClearFilters(port, status);
  if (status != 0) Diagnostic("Error clearing filters");
  driver_.SendString(port, std::string(1, kAttention), status);
  if (status != 0) Diagnostic("Error sending attn char");

  int count = 0;
  int tries = 0;
  if (!WaitForBytes(port, kAttentionAnswer, count, tries))
    return FailAttention(port, command, count, tries);
  // What the receiver answers is not looked at.
  ReadWaiting(port, count);

  for (char c : command) {
    const std::string sent(1, c);
    driver_.SendString(port, sent, status);
    tries = 0;
    if (!WaitForBytes(port, 1, count, tries)) return FailTries(port, tries);
    // A wrong echo is only sounded; the command goes on.
    if (ReadWaiting(port, count) != sent) {
      ++wrong_echoes_;
      common::PlayTone(machine_, kWrongEchoHigh, kToneTicks);
      common::PlayTone(machine_, kWrongEchoLow, kToneTicks);
    }
  }
  CloseAndRestore(port);
  return "";
}

bool LongRangerLink::WaitForBytes(int port, int wanted, int& count, int& tries) {
  for (;;) {
    if (tries > kTryLimit) return false;
    // The tries left are waited at once; a character ends the wait early.
    const int took = WaitTries(machine_, kTryLimit + 1 - tries);
    int status = 0;
    count = 0;
    driver_.GetRxCount(port, count, status);
    if (count >= wanted) return true;
    tries += took;
  }
}

std::string LongRangerLink::ReadWaiting(int port, int count) {
  std::string buffer(static_cast<size_t>(count + kReadRoom), ' ');
  int read = 0;
  int status = 0;
  driver_.ReadString(port, buffer, read, status);
  return buffer.substr(0, static_cast<size_t>(std::max(read, 0)));
}

std::string LongRangerLink::FailAttention(int port, const std::string& command, int count,
                                          int tries) {
  int status = 0;
  driver_.ClosePort(port, status);
  screen_.Beep();
  Diagnostic("Chars in buffer" + common::NumberText(count));
  Diagnostic("Tries on attn char: " + common::NumberText(tries));
  Diagnostic("Port" + common::NumberText(port));
  Diagnostic(command);
  Diagnostic("");
  driver_.RestoreVectors();
  return "Attn Char";
}

std::string LongRangerLink::FailTries(int port, int tries) {
  int status = 0;
  driver_.ClosePort(port, status);
  screen_.Beep();
  Diagnostic("Tries on send sub: " + common::NumberText(tries));
  driver_.RestoreVectors();
  return "Tries" + common::NumberText(tries);
}

void LongRangerLink::CloseAndRestore(int port) {
  int status = 0;
  driver_.ClosePort(port, status);
  driver_.RestoreVectors();
}

void LongRangerLink::Diagnostic(const std::string& line) {
  if (!diagnostics_) return;
  int sent = 0;
  int status = 0;
  common::PrintString(machine_, kPrinter, line + "\r\n", sent, status);
}

}  // namespace loran
