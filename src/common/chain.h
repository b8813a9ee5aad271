#pragma once
#include <string>

namespace common {

// A module never returns to its caller: it asks for the next program. The
// request unwinds to main, which saves the block and starts that program.
struct ChainRequest {
  std::string program;
};

}  // namespace common
