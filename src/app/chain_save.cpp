#include "app/chain_save.h"

#include <cerrno>
#include <cstring>

#include "app/bottom_row.h"

namespace app {

namespace {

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
    ShowOnBottomRow(machine,
                    "Worksheet block not saved: " + reason + ". R: retry  Esc: leave unsaved");
    for (;;) {
      std::optional<pc::KeyPress> key = machine.PollKey();
      if (!key) continue;
      if (key->ascii == pc::key::kEscape) return false;
      if (IsKey(*key, 'R')) break;
    }
  }
}

}  // namespace app
