// Route files the worksheet imports: the GPX reader, with its count of the
// points taken before the document is built.
#include <cstdint>
#include <string_view>

#include "gpx/gpx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  gpx::ReadResult read = gpx::ReadRoute(text);
  // The count never refuses a file the reader takes whole.
  if (read.ok && gpx::ReadRoute(text, read.points.size()).too_many != 0) __builtin_trap();
  gpx::ReadRoute(text, 99);
  return 0;
}
