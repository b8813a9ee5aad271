#pragma once
#include <memory>
#include <string>

#include "pc/printer.h"

namespace pc::host {

// The printer setting: "none", "file:PATH", "device:PATH" or "command:CMD".
// Returns nullptr (and a message) for a setting it does not understand.
std::unique_ptr<PrinterTarget> MakePrinterTarget(const std::string& setting, std::string& error);

}  // namespace pc::host
