#pragma once
#include <cstdint>

#include "pc/machine.h"

namespace loran {

// A try of a wait on the serial line is this much of the machine's time, so
// that a wait's limit is a count of tries that does not depend on the speed
// of the computer: 10,000 tries are a second, hundreds of character times
// at 4800 baud.
inline constexpr int64_t kTryMicros = 100;

// Waits up to tries tries for the next character on the line: the machine
// sleeps until one arrives or the time of the tries has passed, and the
// tries it took come back (at least one, at most tries). The try a
// character arrives in ends with it, as back-to-back looks at the receive
// count would see it: a wait that fails still takes all its tries, and one
// that succeeds loses no time on the line; in between nothing wakes.
int WaitTries(pc::Machine& machine, int tries);

}  // namespace loran
