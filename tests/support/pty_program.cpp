#include "support/pty_program.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "support/run_program.h"

namespace testing_support {

namespace {
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
constexpr int kExecFailed = 127;
}  // namespace

PtyProgram::PtyProgram(const std::string& program, const std::vector<std::string>& args,
                       const std::string& folder, const std::vector<std::string>& environment,
                       int columns, int rows) {
  std::string path = BinFolder() + "/" + program;
  std::vector<std::string> words{path};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = environment;
  winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns),
               static_cast<unsigned short>(columns * kCellWidth),
               static_cast<unsigned short>(rows * kCellHeight)};
  pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ == 0) {
    for (std::string& e : env) ::putenv(e.data());
    if (::chdir(folder.c_str()) == 0) ::execv(path.c_str(), argv.data());
    ::_exit(kExecFailed);
  }
}

PtyProgram::~PtyProgram() {
  if (pid_ > 0 && !ended_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) ::close(master_);
}

void PtyProgram::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(master_, bytes.data(), bytes.size());
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

bool PtyProgram::ReadSome(int timeout_ms) {
  pollfd in{master_, POLLIN, 0};
  if (::poll(&in, 1, timeout_ms) <= 0) return true;
  char buffer[65536];
  ssize_t n = ::read(master_, buffer, sizeof buffer);
  // A pseudo-terminal whose other side has closed reads as an error.
  if (n <= 0) {
    closed_ = true;
    return false;
  }
  output_.append(buffer, static_cast<size_t>(n));
  last_byte_ = Clock::now();
  return true;
}

bool PtyProgram::ReadUntil(const std::function<bool(const std::string&)>& done,
                           std::chrono::milliseconds timeout) {
  Clock::time_point until = Clock::now() + timeout;
  while (!done(output_)) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0 || !ReadSome(static_cast<int>(left))) return done(output_);
  }
  return true;
}

void PtyProgram::ReadUntilQuiet(std::chrono::milliseconds quiet,
                                std::chrono::milliseconds timeout) {
  Clock::time_point until = Clock::now() + timeout;
  for (;;) {
    size_t before = output_.size();
    if (!ReadSome(static_cast<int>(quiet.count()))) return;
    if (output_.size() == before || Clock::now() >= until) return;
  }
}

int PtyProgram::Wait(std::chrono::milliseconds timeout) {
  ReadUntil([](const std::string&) { return false; }, timeout);
  if (ended_) return -1;
  // Still holding the terminal after the time given: it hangs.
  if (!closed_) ::kill(pid_, SIGKILL);
  int status = 0;
  if (::waitpid(pid_, &status, 0) != pid_) return -1;
  ended_ = true;
  if (!closed_) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testing_support
