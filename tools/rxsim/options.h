#pragma once
#include <optional>
#include <string>
#include <vector>

#include "receiver.h"

namespace rxsim {

struct Options {
  Behaviour behaviour;
  int baud = 4800;
  std::string log_path;   // one line per command received; empty: none
  std::string raw_path;   // every byte from the host as it came; empty: none
  std::string link_path;  // a symbolic link to the pseudo-terminal; empty: none
  bool help = false;
};

// nullopt with the reason in error for a bad command line.
std::optional<Options> ParseOptions(const std::vector<std::string>& arguments, std::string& error);
std::string UsageText();

}  // namespace rxsim
