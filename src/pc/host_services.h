#pragma once
#include <memory>

#include "pc/host_files.h"
#include "pc/host_programs.h"
#include "pc/host_waits.h"

namespace pc {

// What the machine reaches of the real machine besides its devices: files,
// sibling programs and waits. pc/host/ gives the real ones.
struct HostServices {
  std::unique_ptr<HostFiles> files;
  std::unique_ptr<HostPrograms> programs;
  std::unique_ptr<HostWaits> waits;
};

}  // namespace pc
