#include "support/run_program.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace testing_support {

namespace {
std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}
}  // namespace

std::string BinFolder() {
  const char* bin = std::getenv("VX_BIN");
  return bin ? bin : "bin";
}

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& folder) {
  std::string path = program.find('/') == std::string::npos ? BinFolder() + "/" + program : program;
  // The folder stands in for the home's XDG folders too: a program run
  // without vx.ini keeps its per-user files there, never in the real home.
  std::string command = "cd " + Quote(folder) +
                        " && XDG_DATA_HOME=" + Quote(folder + "/.local/share") +
                        " XDG_CONFIG_HOME=" + Quote(folder + "/.config") + " " + Quote(path);
  for (const std::string& a : args) command += " " + Quote(a);
  command += " 2>&1 </dev/null";
  ProgramResult result;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    result.out.append(buffer.data(), n);
  int status = ::pclose(pipe);
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace testing_support
