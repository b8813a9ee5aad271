#pragma once
#include <cstdint>
#include <string>

#include "pc/machine.h"

namespace common {

// The speaker: a square wave on timer channel 2 for some clock ticks.
// Frequencies below 37 Hz make no sound and take no time.
void PlayTone(pc::Machine& machine, int frequency, int ticks);

// Waits for that many changes of the BIOS tick count.
void WaitTicks(pc::Machine& machine, int ticks);

// Waits for a key with no time limit. A run that no key can reach any more
// (headless, its script used up or none) ends here at once with
// pc::KeyScriptEnded: nothing could end the wait.
pc::KeyPress WaitForKey(pc::Machine& machine);

// Sends text to a printer (1 = LPT1) through the BIOS. sent counts the
// characters accepted; status is 0, or the failing status byte with bit 40h
// inverted.
void PrintString(pc::Machine& machine, int printer, const std::string& text, int& sent,
                 int& status);

}  // namespace common
