#pragma once
#include <functional>
#include <string>

#include "pc/machine.h"

namespace app {

// The block save before a chain. When it fails, the program's screen stays
// with a line saying why at the bottom, and the block stays in memory: the
// pilot may make room and press R to try again, or Esc to leave without it.
// True once saved; false when the pilot gave up. A key script that ends
// at the question throws pc::KeyScriptEnded.
bool SaveBlockForChain(pc::Machine& machine, const std::function<bool()>& save_block,
                       std::string& reason);

}  // namespace app
