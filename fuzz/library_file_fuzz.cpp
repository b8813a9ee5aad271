// One library file (VX_FUZZ_FILE) as the worksheet loads it, the others absent.
#include "fuzz_folder.h"
#include "worksheet/library/library_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::EnterFuzzFolder();
  fuzzing::PutFile(VX_FUZZ_FILE, data, size);
  // Loading fills every library field and the whole table, so both serve
  // every run.
  static auto ws = std::make_unique<common::WorksheetState>();
  static auto details = std::make_unique<worksheet::LibraryDetailsTable>();
  worksheet::LoadLibrary(fuzzing::SharedMachine(), *ws, *details);
  return 0;
}
