#pragma once
#include <csignal>
#include <string>

#include "pty_end.h"
#include "receiver.h"

namespace rxsim {

// Serves the receiver on the pseudo-terminal until stop is set or the
// receiver hangs up. What goes back is due at fixed times, as on a wire: an
// answer one character time (10 bits at the baud rate) after the byte it
// answers arrived, and each further byte one character time after the one
// before it. Returns false with
// the reason in error when the line fails.
bool ServeLine(PtyEnd& pty, Receiver& receiver, int baud, const volatile std::sig_atomic_t& stop,
               std::string& error);

}  // namespace rxsim
