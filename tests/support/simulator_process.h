#pragma once
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace testing_support {

// The receiver simulator (rxsim, from the build's bin folder) running beside
// a test: started with the arguments, its pseudo-terminal's path read from
// its first line, ended when the object goes.
class SimulatorProcess {
 public:
  explicit SimulatorProcess(const std::vector<std::string>& args);
  ~SimulatorProcess();
  SimulatorProcess(const SimulatorProcess&) = delete;
  SimulatorProcess& operator=(const SimulatorProcess&) = delete;

  // Empty when it did not start.
  const std::string& path() const { return path_; }
  // Waits for it to end by itself: its exit code, or -1 when it had not
  // ended within the time.
  int Wait(std::chrono::milliseconds most);

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string path_;
};

}  // namespace testing_support
