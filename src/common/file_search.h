#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "pc/machine.h"

namespace common {

// Find-first/find-next with a private transfer area and a critical-error
// handler of its own, so a missing disk never brings up a DOS prompt.
class FileSearch {
 public:
  static constexpr int kFound = 0;
  static constexpr int kBadMode = 1;
  static constexpr int kDosErrorBase = 256;

  explicit FileSearch(pc::Machine& machine);

  // mode 1 first match, 2 next match. result: 0 found, 1 bad mode,
  // 256 + DOS error code, or the critical-error code of a failed device.
  void SearchFile(const std::string& path, uint16_t& attribute, std::string& foundName, int mode,
                  int& result);

 private:
  pc::Machine& machine_;
  pc::FarPointer transfer_area_;
  pc::FarPointer handler_;
  std::optional<uint8_t> critical_code_;
};

}  // namespace common
