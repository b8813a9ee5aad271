#include "pc/key_codes.h"
#include "planner/airways/airway_planner.h"

namespace planner {

namespace {

constexpr size_t kCodeLength = 3;
constexpr int kLowestAccepted = 47;   // "/"
constexpr int kHighestAccepted = 90;  // "Z"
constexpr int kLowerA = 97;
constexpr int kLowerZ = 122;
constexpr int kCaseOffset = 32;
constexpr int64_t kPauseMicros = 1000000;

// Waits up to the given time; a key press ends the wait early and stays
// in the buffer for whoever reads next.
void PauseUnlessKey(pc::Machine& machine, int64_t micros) {
  int64_t until = machine.clock().NowMicros() + micros;
  while (machine.clock().NowMicros() < until) {
    machine.PollUntil(until);
    if (machine.keyboard().KeyWaiting()) return;
  }
}

}  // namespace

std::string AirwayPlanner::EnterCode(int row, int column, int& esc) {
  // Keys are taken one character at a time: a cursor or function key gives
  // its 0 and its scan code in turn.
  std::string pending;
  auto next_code = [&]() {
    if (pending.empty()) {
      pending = screen_.ReadKey();
      if (pending == kAltQKey) context_.ReturnToWorksheet(common::request::kAltQ);
    }
    int code = static_cast<unsigned char>(pending[0]);
    pending.erase(0, 1);
    return code;
  };

  std::string text;
  esc = 0;
  screen_.PrintAt(row, column, "_   ");
  while (text.size() < kCodeLength) {
    int k = next_code();
    if (k == pc::key::kEscape) {
      esc = -1;
      break;
    }
    if (k == pc::key::kBackspace) {  // the entry starts again
      text.clear();
      screen_.PrintAt(row, column, "_   ");
      continue;
    }
    if (k >= kLowerA && k <= kLowerZ) k -= kCaseOffset;
    if (k > kHighestAccepted || k < kLowestAccepted) {
      screen_.Beep();
      continue;
    }
    text += static_cast<char>(k);
    screen_.PrintAt(row, column, text + "_");
  }
  PauseUnlessKey(machine_, kPauseMicros);
  return text;
}

}  // namespace planner
