#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "pc/machine.h"

namespace loran {

// The DOS test for a file, with a critical-error handler of its own so that
// a drive that is not ready fails plainly instead of prompting.
class FileProbe {
 public:
  static constexpr int16_t kFound = -1;
  static constexpr int16_t kNotFound = 0;
  static constexpr size_t kLongestPath = 64;

  explicit FileProbe(pc::Machine& machine);

  // -1 when the file exists, 0 when not and on every failure.
  int16_t FileExists(const std::string& path);

 private:
  pc::Machine& machine_;
  pc::FarPointer transfer_area_;
  pc::FarPointer handler_;
};

}  // namespace loran
