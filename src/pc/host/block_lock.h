#pragma once
#include <chrono>
#include <memory>
#include <string>

namespace pc::host {

// The owner of a block file: the program that runs on it, and the programs
// of its chain after it. It is a lock (flock) on "BLOCK.lock" beside the
// block, naming the owner's process and program. The descriptor that holds
// it is handed on through execv and to a module run as a child (its number
// in VX_BLOCK_LOCK_FD), so the chain shares one lock and never lets go of
// it between two programs; every other program stays out. A crash lets go
// of it with the process.
class BlockLock {
 public:
  static constexpr char kInheritVariable[] = "VX_BLOCK_LOCK_FD";

  // The lock, taken within wait, or the one handed on by the program before.
  // nullptr with a message naming the owner when another program has it.
  // A folder where no lock file can be made runs without one (its saves
  // fail anyway and say why).
  static std::unique_ptr<BlockLock> Take(const std::string& block_path, const std::string& program,
                                         std::chrono::milliseconds wait, std::string& error);
  ~BlockLock();
  BlockLock(const BlockLock&) = delete;
  BlockLock& operator=(const BlockLock&) = delete;

  // Called in the process that is about to execv a program of the chain:
  // the lock's descriptor survives the exec.
  static void HandOnAtExec();

 private:
  explicit BlockLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace pc::host
