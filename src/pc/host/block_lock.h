#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <utility>

namespace pc::host {

// The owner of a block file: the program that runs on it, and the programs
// of its chain after it. It is a lock (flock) on "BLOCK.lock" beside the
// block, naming the owner's process and program; a block that is a device
// or a named pipe is locked on its own descriptor instead, since nothing may
// be made beside a device. The descriptor that holds it is handed on through
// execv and to a module run as a child (its number in VX_BLOCK_LOCK_FD), so
// the chain shares one lock and never lets go of it between two programs;
// every other program stays out. The last program of the chain removes the
// lock file as it lets go; a crash lets go of it with the process and leaves
// the file, which the next owner takes over.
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
  BlockLock(int fd, std::string removes) : fd_(fd), removes_(std::move(removes)) {}
  int fd_ = -1;
  // The lock file this process removes at its end ("" when the chain goes
  // on in the process that started it, or for a device's own lock).
  std::string removes_;
};

}  // namespace pc::host
