#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace test {

struct CommandResult {
  int status = -1;     // exit status, 128 + signal when killed, -1 when it could not run
  std::string output;  // standard output and standard error together
};

// Runs a program found on PATH with its input from /dev/null.
CommandResult RunCommand(const std::vector<std::string>& argv);

// A tmux server of its own with one detached session running a shell
// command, for driving a full-screen program as a user would. The server
// is killed when this goes, taking the session and its programs with it.
class TmuxSession {
 public:
  static bool Available();

  // name: unique among tests running at the same time.
  TmuxSession(const std::string& name, int columns, int rows, const std::string& command);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  bool Started() const { return started_; }
  // The screen as text; with escapes, the attributes as SGR sequences too.
  std::string Capture(bool with_escapes = false);
  // A tmux format such as "#{alternate_on}" for the pane.
  std::string Query(const std::string& format);
  void SendKeys(const std::vector<std::string>& keys);
  void Resize(int columns, int rows);
  // Closes the session's terminal, as closing its window would.
  void KillSession();
  // Polls the screen until it contains text and returns that screen; nothing
  // when it does not appear within a generous bound.
  std::optional<std::string> WaitFor(const std::string& text);
  // The same for any condition on the screen.
  std::optional<std::string> WaitUntil(const std::function<bool(const std::string&)>& done);

 private:
  CommandResult Tmux(std::vector<std::string> args);

  std::string socket_;
  std::string socket_path_;
  bool started_ = false;
};

// Single-quotes a word for sh.
std::string ShellQuote(const std::string& word);

}  // namespace test
