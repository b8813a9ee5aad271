#include "app/chain_save.h"

#include <cerrno>
#include <cstring>

namespace app {

namespace {

constexpr int kMessageRow = pc::TextVideo::kRows - 1;
constexpr int kWhite = 15, kRed = 4;

void ShowOnBottomRow(pc::Machine& machine, const std::string& text) {
  pc::TextVideo& video = machine.video();
  const uint8_t attr = pc::TextVideo::Attribute(kWhite, kRed);
  for (int column = 0; column < pc::TextVideo::kColumns; ++column) {
    char c = column < static_cast<int>(text.size()) ? text[static_cast<size_t>(column)] : ' ';
    video.Put(kMessageRow, column, static_cast<uint8_t>(c), attr);
  }
  machine.Present();
}

bool IsKey(pc::KeyPress key, char letter) {
  return key.ascii == static_cast<uint8_t>(letter) ||
         key.ascii == static_cast<uint8_t>(letter - 'A' + 'a');
}

}  // namespace

bool SaveBlockForChain(pc::Machine& machine, const std::function<bool()>& save_block,
                       std::string& reason) {
  for (;;) {
    errno = 0;
    if (save_block()) return true;
    reason = errno ? std::strerror(errno) : "write failed";
    ShowOnBottomRow(machine, "Cannot save the worksheet block (" + reason +
                                 ").  R: try again  Esc: leave without it");
    for (;;) {
      std::optional<pc::KeyPress> key = machine.PollKey();
      if (!key) continue;
      if (key->ascii == pc::key::kEscape) return false;
      if (IsKey(*key, 'R')) break;
    }
  }
}

}  // namespace app
