#include "pc/host/printer_targets.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace pc::host {

namespace {

class NoPrinter : public PrinterTarget {
 public:
  bool Ready() override { return false; }
  bool Send(uint8_t) override { return false; }
};

// A file or a device node, opened at the first byte so that a printer
// switched on late still works.
class WriteTarget : public PrinterTarget {
 public:
  WriteTarget(std::string path, bool append) : path_(std::move(path)), append_(append) {}
  ~WriteTarget() override {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Ready() override { return OpenIfNeeded(); }
  bool Send(uint8_t byte) override {
    if (!OpenIfNeeded()) return false;
    for (;;) {
      ssize_t n = ::write(fd_, &byte, 1);
      if (n == 1) return true;
      if (n < 0 && errno == EINTR) continue;
      ::close(fd_);
      fd_ = -1;
      return false;
    }
  }

 private:
  bool OpenIfNeeded() {
    if (fd_ < 0) {
      int flags = O_WRONLY | O_CLOEXEC | (append_ ? O_CREAT | O_APPEND : 0);
      fd_ = ::open(path_.c_str(), flags, 0644);
    }
    return fd_ >= 0;
  }
  std::string path_;
  bool append_;
  int fd_ = -1;
};

// A command such as "lp -o raw" that takes the bytes on its standard input.
// Running the configured command is this target's job. A page is a job: the
// form feed closes the command's input and waits for it, so that a command
// that fails at its end still fails the page. A command that has already
// ended with an error fails the next byte; one still running is ready.
class CommandTarget : public PrinterTarget {
 public:
  explicit CommandTarget(std::string command) : command_(std::move(command)) {}
  ~CommandTarget() override { Finish(); }
  bool Ready() override { return Start() && StillGood(); }
  bool Send(uint8_t byte) override {
    if (!Ready()) return false;
    for (;;) {
      ssize_t n = ::write(fd_, &byte, 1);
      if (n == 1) break;
      if (n < 0 && errno == EINTR) continue;
      Finish();
      return false;
    }
    if (byte == kFormFeed) return Finish();
    return true;
  }

 private:
  static constexpr uint8_t kFormFeed = 0x0C;

  bool Start() {
    if (fd_ >= 0) return true;
    int pipe_fds[2];
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return false;
    ::signal(SIGPIPE, SIG_IGN);  // a command that quits early fails the write instead
    ::signal(SIGCHLD, SIG_DFL);  // an ignored SIGCHLD, inherited, would hide the exit status
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(pipe_fds[0], STDIN_FILENO);
      int null_fd = ::open("/dev/null", O_WRONLY);
      if (null_fd >= 0) ::dup2(null_fd, STDOUT_FILENO);
      ::execl("/bin/sh", "sh", "-c", command_.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(pipe_fds[0]);
    if (pid_ < 0) {
      ::close(pipe_fds[1]);
      pid_ = -1;
      return false;
    }
    fd_ = pipe_fds[1];
    return true;
  }
  // False once the command has ended before its page was done; the next
  // byte starts it again.
  bool StillGood() {
    int status = 0;
    pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == 0) return true;
    if (done == pid_) pid_ = -1;
    Finish();
    return false;
  }
  // Ends the job; true when the command took it all and exited with 0.
  bool Finish() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (pid_ <= 0) return false;
    int status = 0;
    pid_t done;
    do done = ::waitpid(pid_, &status, 0);
    while (done < 0 && errno == EINTR);
    pid_ = -1;
    return done > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  std::string command_;
  int fd_ = -1;
  pid_t pid_ = -1;
};

}  // namespace

std::unique_ptr<PrinterTarget> MakePrinterTarget(const std::string& setting, std::string& error) {
  if (setting.empty() || setting == "none") return std::make_unique<NoPrinter>();
  size_t colon = setting.find(':');
  std::string kind = setting.substr(0, colon);
  std::string rest = colon == std::string::npos ? "" : setting.substr(colon + 1);
  if (!rest.empty()) {
    if (kind == "file") return std::make_unique<WriteTarget>(rest, true);
    if (kind == "device") return std::make_unique<WriteTarget>(rest, false);
    if (kind == "command") return std::make_unique<CommandTarget>(rest);
  }
  error = "printer target must be none, file:PATH, device:PATH or command:CMD, not \"" +
          setting + "\"";
  return nullptr;
}

}  // namespace pc::host
