#include "pc/io_bus.h"

#include <algorithm>

namespace pc {

void IoBus::Attach(uint16_t first, uint16_t last, Reader reader, Writer writer) {
  ranges_.push_back(Range{first, last, std::move(reader), std::move(writer)});
}

void IoBus::Detach(uint16_t first) {
  std::erase_if(ranges_, [first](const Range& r) { return r.first == first; });
}

uint8_t IoBus::In(uint16_t port) const {
  for (const Range& r : ranges_)
    if (port >= r.first && port <= r.last && r.reader) return r.reader(port);
  return 0xFF;
}

void IoBus::Out(uint16_t port, uint8_t value) const {
  for (const Range& r : ranges_)
    if (port >= r.first && port <= r.last) {
      if (r.writer) r.writer(port, value);
      return;
    }
}

}  // namespace pc
