#pragma once
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// One of our programs on a pseudo-terminal of its own, as a terminal would
// run it, except that nothing answers what the program asks the terminal:
// what it writes is read as fast as it comes.
class PtyProgram {
 public:
  using Clock = std::chrono::steady_clock;

  // program in the build's bin folder, started in folder with environment
  // entries ("NAME=value") added, on a terminal of columns x rows cells of
  // 8 x 16 pixels.
  PtyProgram(const std::string& program, const std::vector<std::string>& args,
             const std::string& folder, const std::vector<std::string>& environment,
             int columns = 80, int rows = 25);
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  // Typed at the terminal.
  void Write(std::string_view bytes);
  // Reads until done(everything read so far) holds, the program has closed
  // the terminal, or timeout has passed; whether done held.
  bool ReadUntil(const std::function<bool(const std::string&)>& done,
                 std::chrono::milliseconds timeout);
  // Reads until nothing has come for quiet (or timeout has passed).
  void ReadUntilQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout);
  const std::string& Output() const { return output_; }
  // When the last byte was read.
  Clock::time_point LastByte() const { return last_byte_; }
  // Reads to the end and waits for the program; its exit code, or -1.
  int Wait(std::chrono::milliseconds timeout);

 private:
  // One read of what is there within timeout_ms; false at the end of the output.
  bool ReadSome(int timeout_ms);

  int master_ = -1;
  pid_t pid_ = -1;
  bool closed_ = false;  // the program's side of the terminal
  bool ended_ = false;   // waited for
  std::string output_;
  Clock::time_point last_byte_{};
};

}  // namespace testing_support
