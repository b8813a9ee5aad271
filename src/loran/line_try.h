#pragma once
#include <cstdint>

#include "pc/machine.h"

namespace loran {

// One try of a wait on the serial line: the machine is polled until this
// much of its time has passed, so the bytes on their way can arrive.
// Counting bare polls would make the waits depend on the speed of the
// computer; a try of fixed length makes 10,000 of them a second, hundreds
// of character times at 4800 baud. A character that arrives ends the try at
// once, as back-to-back polls of the receive count would see it: a wait
// that fails still takes its 10,000 whole tries, and one that succeeds
// loses no time on the line.
inline constexpr int64_t kTryMicros = 100;

// The tries of a wait are counted by the time they take: the line is waited
// on (the host's poll on its descriptor) until a character arrives or the
// machine's clock reaches until, the end of the last try left. It wakes for
// what the machine has due on the way (the timer tick), not 10,000 times a
// second.
void WaitForCharacter(pc::Machine& machine, int64_t until);

}  // namespace loran
