// vx.ini, the stand-in PC's settings.
#include <string_view>

#include "pc/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pc::Settings settings;
  std::string error;
  if (!settings.LoadText(std::string_view(reinterpret_cast<const char*>(data), size), error))
    return 0;
  for (std::string_view key : {"drives.c", "drives.d", "printer.target", "serial.com1",
                               "serial.com2", "display.adapter"}) {
    settings.Get(key);
    settings.GetBool(key, false);
  }
  return 0;
}
