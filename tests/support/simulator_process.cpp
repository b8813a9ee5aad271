#include "support/simulator_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "support/run_program.h"

extern char** environ;

namespace testing_support {

namespace {
constexpr int kStartMillis = 5000;
}  // namespace

SimulatorProcess::SimulatorProcess(const std::vector<std::string>& args) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  std::string program = BinFolder() + "/rxsim";
  std::vector<char*> argv{program.data()};
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  int spawned = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[1]);
  out_ = pipe_fds[0];
  if (spawned != 0) {
    pid_ = -1;
    return;
  }
  std::string line;
  pollfd fds{out_, POLLIN, 0};
  while (line.find('\n') == std::string::npos && ::poll(&fds, 1, kStartMillis) > 0) {
    char buffer[256];
    ssize_t n = ::read(out_, buffer, sizeof buffer);
    if (n <= 0) break;
    line.append(buffer, static_cast<size_t>(n));
  }
  if (size_t end = line.find('\n'); end != std::string::npos) path_ = line.substr(0, end);
}

int SimulatorProcess::Wait(std::chrono::milliseconds most) {
  auto until = std::chrono::steady_clock::now() + most;
  while (pid_ > 0) {
    int status = 0;
    pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      pid_ = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (std::chrono::steady_clock::now() >= until) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return -1;
}

SimulatorProcess::~SimulatorProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  if (out_ >= 0) ::close(out_);
}

}  // namespace testing_support
