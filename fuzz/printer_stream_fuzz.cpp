// The print preview's reader of printer streams (ESC/P, PCL, text).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "stream_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  vxprint::DecodedStream whole = vxprint::DecodePrintStream(bytes);
  // A stream arrives through a pipe in pieces of any size: cut at a point the
  // input itself chooses, it must read the same as whole.
  if (size > 1) {
    size_t cut = data[0] % size;
    vxprint::StreamDecoder pieces;
    pieces.Feed(bytes.substr(0, cut));
    pieces.Feed(bytes.substr(cut));
    pieces.Finish();
    size_t pages = pieces.TakePages().size();
    const auto& error = pieces.Error();
    if (pages != whole.pages.size() || error.has_value() != whole.error.has_value() ||
        pieces.Cuts().size() != whole.cuts.size() ||
        (error && error->offset != whole.error->offset))
      __builtin_trap();
  }
  return 0;
}
