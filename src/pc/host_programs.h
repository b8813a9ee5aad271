#pragma once
#include <string>
#include <vector>

namespace pc {

// The programs beside this one on the real machine, as DOS exec starts
// them. pc/host/ implements it.
class HostPrograms {
 public:
  virtual ~HostPrograms() = default;
  // Runs a sibling program to its end; its exit code, or -1 with a message.
  virtual int RunSibling(const std::string& program, const std::vector<std::string>& args,
                         std::string& error) = 0;
};

}  // namespace pc
