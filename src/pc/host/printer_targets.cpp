#include "pc/host/printer_targets.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "pc/host/host_file.h"
#include "print_stream/job_framing.h"

namespace pc::host {

namespace {

using print_stream::ByteRole;
using print_stream::JobFraming;

class NoPrinter : public PrinterTarget {
 public:
  bool Ready() override { return false; }
  bool Send(uint8_t) override { return false; }
};

// Writes all of bytes; false when the descriptor would not take them.
bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// A path opened at the first byte, so that a printer switched on late still
// works.
class PathTarget : public PrinterTarget {
 public:
  PathTarget(std::string path, int flags) : path_(std::move(path)), flags_(flags) {}
  ~PathTarget() override { CloseFile(); }
  bool Ready() override { return OpenIfNeeded(); }

 protected:
  bool OpenIfNeeded() {
    if (fd_ < 0) fd_ = ::open(path_.c_str(), flags_ | O_WRONLY | O_CLOEXEC, 0644);
    return fd_ >= 0;
  }
  void CloseFile() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int fd_ = -1;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  int flags_;
};

// A device node, a real printer: every byte goes out as it comes.
class DeviceTarget : public PathTarget {
 public:
  explicit DeviceTarget(std::string path) : PathTarget(std::move(path), 0) {}
  bool Send(uint8_t byte) override {
    if (!OpenIfNeeded()) return false;
    if (WriteAll(fd_, std::string_view(reinterpret_cast<const char*>(&byte), 1))) return true;
    CloseFile();
    return false;
  }
};

// A file that keeps every print: each job is collected and appended at its
// end (the form feed that ends its page, or the program's end), so that a
// program stopped while printing leaves no cut job to spoil the prints after
// it. A job costs what the job is: it goes onto the end of the file in
// place. Before it, the file's length is noted beside it ("FILE.printing"),
// and the note goes once the job is on the disk; a note found at the next
// start is a job a kill cut, and the file is cut back to the noted length. A
// job the disk will not take is taken back out at once. Programs printing to
// one file at a time take turns (flock) for a job.
class FileTarget : public PathTarget {
 public:
  explicit FileTarget(std::string path) : PathTarget(std::move(path), O_CREAT | O_APPEND) {}
  ~FileTarget() override { FileTarget::Close(); }
  bool Ready() override { return Open(); }
  bool Send(uint8_t byte) override {
    if (!Open()) return false;
    job_.push_back(static_cast<char>(byte));
    if (framing_.Feed(byte) == ByteRole::kFormFeed) return WriteJob();
    return true;
  }
  // The program's end ends the job, but one cut inside a command would
  // garble every print after it: that one is dropped.
  void Close() override {
    if (!job_.empty() && !framing_.InsideCommand() && Open()) WriteJob();
    job_.clear();
    framing_ = JobFraming();
  }
  std::string TakeComplaint() override { return std::exchange(complaint_, ""); }

 private:
  std::string NotePath() const { return path() + ".printing"; }
  bool Open() {
    if (fd_ >= 0) return true;
    if (!OpenIfNeeded()) {
      complaint_ = std::strerror(errno);
      return false;
    }
    if (IsRegular()) {
      ::flock(fd_, LOCK_EX);
      TakeBackCutJob();
      ::flock(fd_, LOCK_UN);
    }
    return true;
  }
  bool IsRegular() const {
    struct stat st {};
    return ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
  }
  off_t Length() const {
    struct stat st {};
    return ::fstat(fd_, &st) == 0 ? st.st_size : 0;
  }
  void TakeBackCutJob() {
    std::optional<std::string> note = ReadWholeFile(NotePath());
    if (!note) return;
    char* end = nullptr;
    long long length = std::strtoll(note->c_str(), &end, 10);
    if (end != note->c_str() && length >= 0 && length < Length()) {
      (void)::ftruncate(fd_, static_cast<off_t>(length));
      ::fsync(fd_);
    }
    RemoveFile(NotePath());
  }
  bool WriteJob() {
    std::string job = std::move(job_);
    job_.clear();
    if (!IsRegular()) {
      if (WriteAll(fd_, job)) return true;
      complaint_ = std::strerror(errno);
      return false;
    }
    ::flock(fd_, LOCK_EX);
    TakeBackCutJob();  // a job of another program, killed while we waited
    const off_t length = Length();
    // Without the note (a full disk refuses it too) the job still goes.
    bool noted = WriteFileAtomically(NotePath(), std::to_string(length));
    bool written = WriteAll(fd_, job) && ::fsync(fd_) == 0;
    if (!written) {
      complaint_ = std::strerror(errno);
      (void)::ftruncate(fd_, length);
      ::fsync(fd_);
    }
    if (noted) RemoveFile(NotePath());
    ::flock(fd_, LOCK_UN);
    return written;
  }
  JobFraming framing_;
  std::string job_;
  std::string complaint_;
};

// A command such as "lp -o raw" that takes the bytes on its standard input.
// Running the configured command is this target's job. A page is a job: the
// form feed that really ends a page (not a 0Ch inside a bit image) closes
// the command's input and waits for it, so that a command that fails at
// its end still fails the page. A command that has already ended with an
// error fails the next byte; one still running is ready. What the command
// writes on its standard error is kept, never let onto the screen.
class CommandTarget : public PrinterTarget {
 public:
  explicit CommandTarget(std::string command) : command_(std::move(command)) {}
  ~CommandTarget() override { Finish(); }
  bool Ready() override { return Start() && StillGood(); }
  bool Send(uint8_t byte) override {
    if (!Ready()) return false;
    if (!WriteAll(fd_, std::string_view(reinterpret_cast<const char*>(&byte), 1))) {
      Finish();
      return false;
    }
    ReadErrors();
    if (framing_.Feed(byte) == ByteRole::kFormFeed) return Finish();
    return true;
  }
  void Close() override { Finish(); }
  std::string TakeComplaint() override {
    std::string complaint;
    complaint.swap(complaint_);
    return complaint;
  }

 private:
  // The standard error kept of a job: its last lines up to this much.
  static constexpr size_t kMostErrorBytes = 4096;

  bool Start() {
    if (fd_ >= 0) return true;
    int in_fds[2];
    int error_fds[2];
    if (::pipe2(in_fds, O_CLOEXEC) != 0) return false;
    if (::pipe2(error_fds, O_CLOEXEC) != 0) {
      ::close(in_fds[0]);
      ::close(in_fds[1]);
      return false;
    }
    ::signal(SIGPIPE, SIG_IGN);  // a command that quits early fails the write instead
    ::signal(SIGCHLD, SIG_DFL);  // an ignored SIGCHLD, inherited, would hide the exit status
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in_fds[0], STDIN_FILENO);
      ::dup2(error_fds[1], STDERR_FILENO);
      int null_fd = ::open("/dev/null", O_WRONLY);
      if (null_fd >= 0) ::dup2(null_fd, STDOUT_FILENO);
      ::execl("/bin/sh", "sh", "-c", command_.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(in_fds[0]);
    ::close(error_fds[1]);
    if (pid_ < 0) {
      ::close(in_fds[1]);
      ::close(error_fds[0]);
      pid_ = -1;
      return false;
    }
    fd_ = in_fds[1];
    error_fd_ = error_fds[0];
    ::fcntl(error_fd_, F_SETFL, O_NONBLOCK);
    errors_.clear();
    framing_ = JobFraming();
    return true;
  }
  // False once the command has ended before its page was done; the next
  // byte starts it again.
  bool StillGood() {
    int status = 0;
    pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == 0) return true;
    if (done == pid_) {
      pid_ = -1;
      ReadErrors();
      Complain(status);
    }
    Finish();
    return false;
  }
  // Ends the job; true when the command took it all and exited with 0.
  bool Finish() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    bool good = false;
    if (pid_ > 0) {
      std::optional<int> status = WaitWhileReading();
      pid_ = -1;
      good = status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
      if (!good) Complain(status);
    }
    if (error_fd_ >= 0) ::close(error_fd_);
    error_fd_ = -1;
    return good;
  }
  // Waits for the command, taking its standard error all the while so that
  // a command with much to say is not stopped by a full pipe. Its exit
  // status; nothing when it could not be waited for.
  std::optional<int> WaitWhileReading() {
    constexpr int kPollMillis = 20;
    for (;;) {
      int status = 0;
      pid_t done = ::waitpid(pid_, &status, WNOHANG);
      if (done == pid_ || (done < 0 && errno != EINTR)) {
        ReadErrors();
        if (done != pid_) return std::nullopt;
        return status;
      }
      if (error_fd_ >= 0) {
        pollfd p{error_fd_, POLLIN, 0};
        ::poll(&p, 1, kPollMillis);
        ReadErrors();
      } else {
        ::usleep(kPollMillis * 1000);
      }
    }
  }
  void ReadErrors() {
    if (error_fd_ < 0) return;
    char buffer[1024];
    for (;;) {
      ssize_t n = ::read(error_fd_, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      errors_.append(buffer, static_cast<size_t>(n));
      if (errors_.size() > kMostErrorBytes) {
        size_t cut = errors_.find('\n', errors_.size() - kMostErrorBytes);
        errors_.erase(0, cut == std::string::npos ? errors_.size() - kMostErrorBytes : cut + 1);
      }
    }
  }
  // The first line the command wrote on its standard error, or how it ended.
  void Complain(std::optional<int> status) {
    size_t start = errors_.find_first_not_of(" \t\r\n");
    if (start != std::string::npos) {
      size_t end = errors_.find_first_of("\r\n", start);
      complaint_ =
          errors_.substr(start, end == std::string::npos ? std::string::npos : end - start);
    } else if (status && WIFSIGNALED(*status)) {
      complaint_ = "the printer command was ended by signal " + std::to_string(WTERMSIG(*status));
    } else if (status && WIFEXITED(*status)) {
      complaint_ = "the printer command ended with status " + std::to_string(WEXITSTATUS(*status));
    } else {
      complaint_ = "the printer command could not be waited for";
    }
    errors_.clear();
  }

  std::string command_;
  int fd_ = -1;
  int error_fd_ = -1;
  pid_t pid_ = -1;
  JobFraming framing_;
  std::string errors_;
  std::string complaint_;
};

}  // namespace

std::unique_ptr<PrinterTarget> MakePrinterTarget(const std::string& setting, std::string& error) {
  if (setting.empty() || setting == "none") return std::make_unique<NoPrinter>();
  size_t colon = setting.find(':');
  std::string kind = setting.substr(0, colon);
  std::string rest = colon == std::string::npos ? "" : setting.substr(colon + 1);
  if (!rest.empty()) {
    if (kind == "file") return std::make_unique<FileTarget>(rest);
    if (kind == "device") return std::make_unique<DeviceTarget>(rest);
    if (kind == "command") return std::make_unique<CommandTarget>(rest);
  }
  error =
      "printer target must be none, file:PATH, device:PATH or command:CMD, not \"" + setting + "\"";
  return nullptr;
}

}  // namespace pc::host
