#include "loran/line_try.h"

namespace loran {

void WaitOneTry(pc::Machine& machine) {
  int64_t until = machine.clock().NowMicros() + kTryMicros;
  do machine.PollUntil(until);
  while (machine.clock().NowMicros() < until);
}

}  // namespace loran
