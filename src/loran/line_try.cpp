#include "loran/line_try.h"

namespace loran {

void WaitOneTry(pc::Machine& machine) {
  int64_t until = machine.clock().NowMicros() + kTryMicros;
  do machine.Poll();
  while (machine.clock().NowMicros() < until);
}

}  // namespace loran
