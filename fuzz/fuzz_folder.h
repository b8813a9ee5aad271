#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "pc/machine.h"

namespace fuzzing {

// The readers look for their files in the current folder: every target works
// in a folder of its own, made at the first call and removed at exit.
void EnterFuzzFolder();

// Puts the fuzzer's bytes in place of a file of that folder.
void PutFile(std::string_view name, const uint8_t* data, size_t size);
// Copies one of the bundled library files into the folder.
void PutBundledFile(std::string_view name);
// Removes a file of the folder, if there.
void RemoveFile(std::string_view name);

// A headless machine on the virtual clock with no printer.
std::unique_ptr<pc::Machine> MakeMachine();
// One such machine for all runs of a target: making a megabyte of memory
// for every input would cost more than reading it. The readers close every
// file they open, so a run leaves nothing for the next.
pc::Machine& SharedMachine();

}  // namespace fuzzing
