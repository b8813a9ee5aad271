// The key script of --keys.
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "pc/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    pc::KeyScript script(text);
    // What is left at any point is a script again, as the next program of a
    // chain reads it: here at the start and after the first key.
    pc::KeyScript(script.Remaining());
    int64_t now = 0;
    for (size_t step = 0; !script.Exhausted(); ++step) {
      script.Next(now);
      now += pc::KeyScript::kMaxWaitTicks;
      if (step == 0) pc::KeyScript(script.Remaining());
    }
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
