#include "tmux_session.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <thread>

extern char** environ;

namespace test {

namespace {

constexpr auto kWaitBound = std::chrono::seconds(30);
constexpr auto kPollInterval = std::chrono::milliseconds(20);

std::string Sanitised(const std::string& name) {
  std::string out;
  for (char c : name) out += (std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
  return out;
}

}  // namespace

CommandResult RunCommand(const std::vector<std::string>& argv) {
  CommandResult result;
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_fds[1]);
  if (rc == 0) {
    char buffer[4096];
    for (ssize_t n; (n = read(pipe_fds[0], buffer, sizeof buffer)) != 0;) {
      if (n < 0) {
        if (errno == EINTR) continue;
        break;
      }
      result.output.append(buffer, static_cast<size_t>(n));
    }
  }
  close(pipe_fds[0]);
  if (rc != 0) return result;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

std::string ShellQuote(const std::string& word) {
  std::string out = "'";
  for (char c : word) out += (c == '\'') ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

bool TmuxSession::Available() { return RunCommand({"tmux", "-V"}).status == 0; }

TmuxSession::TmuxSession(const std::string& name, int columns, int rows, const std::string& command)
    : socket_("vxterm-" + std::to_string(getpid()) + "-" + Sanitised(name)) {
  started_ = Tmux({"new-session", "-d", "-s", "main", "-x", std::to_string(columns), "-y",
                   std::to_string(rows), command})
                 .status == 0;
  if (started_) socket_path_ = Query("#{socket_path}");
}

TmuxSession::~TmuxSession() {
  Tmux({"kill-server"});
  // The server leaves its socket behind.
  if (!socket_path_.empty()) unlink(socket_path_.c_str());
}

CommandResult TmuxSession::Tmux(std::vector<std::string> args) {
  // -u: the screen comes back as UTF-8 whatever this process's locale is;
  // -f /dev/null: no user configuration.
  std::vector<std::string> argv = {"tmux", "-u", "-f", "/dev/null", "-L", socket_};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunCommand(argv);
}

std::string TmuxSession::Capture(bool with_escapes) {
  std::vector<std::string> args = {"capture-pane", "-p", "-t", "main"};
  if (with_escapes) args.push_back("-e");
  return Tmux(args).output;
}

std::string TmuxSession::Query(const std::string& format) {
  std::string out = Tmux({"display-message", "-p", "-t", "main", format}).output;
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

void TmuxSession::SendKeys(const std::vector<std::string>& keys) {
  std::vector<std::string> args = {"send-keys", "-t", "main"};
  args.insert(args.end(), keys.begin(), keys.end());
  Tmux(args);
}

void TmuxSession::Resize(int columns, int rows) {
  Tmux({"resize-window", "-t", "main", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

void TmuxSession::KillSession() { Tmux({"kill-session", "-t", "main"}); }

std::optional<std::string> TmuxSession::WaitFor(const std::string& text) {
  return WaitUntil(
      [&](const std::string& screen) { return screen.find(text) != std::string::npos; });
}

std::optional<std::string> TmuxSession::WaitUntil(
    const std::function<bool(const std::string&)>& done) {
  auto give_up = std::chrono::steady_clock::now() + kWaitBound;
  for (;;) {
    std::string screen = Capture();
    if (done(screen)) return screen;
    if (std::chrono::steady_clock::now() > give_up) return std::nullopt;
    std::this_thread::sleep_for(kPollInterval);
  }
}

}  // namespace test
