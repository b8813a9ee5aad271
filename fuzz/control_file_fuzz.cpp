// vxazctrl.dat, the LORAN link's port and echo wait.
#include "fuzz_folder.h"
#include "loran/control_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::EnterFuzzFolder();
  fuzzing::PutFile(loran::ControlFile::kFileName, data, size);
  pc::Machine& machine = fuzzing::SharedMachine();
  int16_t port = 0;
  int32_t echo_wait = 0;
  loran::ControlFile(machine.dos()).Read(port, echo_wait);
  return 0;
}
