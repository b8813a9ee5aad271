#include "loran/line_try.h"

#include <algorithm>

namespace loran {

int WaitTries(pc::Machine& machine, int tries) {
  const int64_t start = machine.clock().NowMicros();
  const int64_t until = start + tries * kTryMicros;
  const int64_t received = machine.serial().ReceivedCharacters();
  do machine.PollUntil(until);
  while (machine.clock().NowMicros() < until && machine.serial().ReceivedCharacters() == received);
  // A try begun counts whole.
  const int64_t waited = machine.clock().NowMicros() - start;
  return static_cast<int>(std::clamp<int64_t>((waited + kTryMicros - 1) / kTryMicros, 1, tries));
}

}  // namespace loran
