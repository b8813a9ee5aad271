#include "pc/host/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "pc/host/block_lock.h"
#include "pc/host/host_file.h"

namespace pc::host {

namespace {

std::vector<char*> Argv(std::string& path, std::vector<std::string>& args) {
  std::vector<char*> argv{path.data()};
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return argv;
}

bool FindSibling(const std::string& program, std::string& path, std::string& error) {
  path = OwnFolder() + "/" + program;
  if (::access(path.c_str(), X_OK) != 0) {
    error = "cannot start " + program + ": it is not installed next to this program (" + path + ")";
    return false;
  }
  return true;
}

}  // namespace

std::string OwnFolder() {
  char buffer[4096];
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return ".";
  std::string path(buffer, static_cast<size_t>(n));
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

void ExecSibling(const std::string& program, const std::vector<std::string>& args,
                 std::string& error) {
  std::string path;
  if (!FindSibling(program, path, error)) return;
  std::vector<std::string> copy = args;
  std::vector<char*> argv = Argv(path, copy);
  BlockLock::HandOnAtExec();
  ::execv(path.c_str(), argv.data());
  error = "cannot start " + program + ": " + std::strerror(errno);
}

int RunSibling(const std::string& program, const std::vector<std::string>& args, std::string& error,
               bool discard_output) {
  std::string path;
  if (!FindSibling(program, path, error)) return -1;
  std::vector<std::string> copy = args;
  std::vector<char*> argv = Argv(path, copy);
  pid_t pid = ::fork();
  if (pid == 0) {
    if (discard_output) {
      int null = ::open("/dev/null", O_WRONLY);
      if (null >= 0) ::dup2(null, STDOUT_FILENO);
    }
    BlockLock::HandOnAtExec();
    ::execv(path.c_str(), argv.data());
    ::_exit(127);
  }
  if (pid < 0) {
    error = "cannot start " + program + ": " + std::strerror(errno);
    return -1;
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) {
      error = "lost track of " + program;
      return -1;
    }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace pc::host
