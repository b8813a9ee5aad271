#include "app/bottom_row.h"

#include "common/machine_routines.h"

namespace app {

namespace {
constexpr int kMessageRow = pc::TextVideo::kRows - 1;
constexpr int kWhite = 15, kRed = 4;
constexpr int kNoticeTicks = 36;  // two seconds
}  // namespace

void ShowOnBottomRow(pc::Machine& machine, const std::string& text) {
  pc::TextVideo& video = machine.video();
  const uint8_t attr = pc::TextVideo::Attribute(kWhite, kRed);
  for (int column = 0; column < pc::TextVideo::kColumns; ++column) {
    char c = column < static_cast<int>(text.size()) ? text[static_cast<size_t>(column)] : ' ';
    video.Put(kMessageRow, column, static_cast<uint8_t>(c), attr);
  }
  machine.Present();
}

void ShowStartNotice(pc::Machine& machine, const std::string& text) {
  ShowOnBottomRow(machine, text);
  common::WaitTicks(machine, kNoticeTicks);
}

}  // namespace app
