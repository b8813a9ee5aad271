#pragma once
#include <memory>
#include <string>

#include "pc/serial_line.h"

namespace pc::host {

// The serial.com1 / serial.com2 setting: "none", "device:PATH", "pty" or
// "pty:LINKPATH". nullptr for none; nullptr with a message in error when the
// setting is not understood or no pseudo-terminal can be had. A device is
// only named here: it is opened each time the program opens the port. note
// says where a peer finds a pseudo-terminal.
std::unique_ptr<SerialLine> MakeSerialLine(const std::string& setting, std::string& error,
                                           std::string& note);

}  // namespace pc::host
