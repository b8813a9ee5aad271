#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace pc {

// The I/O port space. Devices claim port ranges; unclaimed ports read FFh
// and ignore writes, as an empty ISA slot does.
class IoBus {
 public:
  using Reader = std::function<uint8_t(uint16_t port)>;
  using Writer = std::function<void(uint16_t port, uint8_t value)>;

  void Attach(uint16_t first, uint16_t last, Reader reader, Writer writer);
  void Detach(uint16_t first);

  uint8_t In(uint16_t port) const;
  void Out(uint16_t port, uint8_t value) const;

 private:
  struct Range {
    uint16_t first, last;
    Reader reader;
    Writer writer;
  };
  std::vector<Range> ranges_;
};

}  // namespace pc
