#include "loran/line_try.h"

namespace loran {

void WaitForCharacter(pc::Machine& machine, int64_t until) {
  int64_t received = machine.serial().ReceivedCharacters();
  do machine.PollUntil(until);
  while (machine.clock().NowMicros() < until && machine.serial().ReceivedCharacters() == received);
}

}  // namespace loran
