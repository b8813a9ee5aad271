#include "planner/screen.h"

namespace planner {

bool Screen::PauseTicks(int ticks) {
  pc::Memory& memory = machine_.memory();
  for (int i = 0; i < ticks; ++i) {
    uint8_t seen = memory.Read8(pc::bda::kSegment, pc::bda::kTickCount);
    while (memory.Read8(pc::bda::kSegment, pc::bda::kTickCount) == seen)
      if (machine_.PollKey()) return true;
  }
  return false;
}

}  // namespace planner
