#pragma once
#include <cstdio>
#include <string>

namespace testing_support {

// What a shell command writes on its standard output ("pdfinfo 'b.pdf'"),
// for the tests that read a file back through another tool.
inline std::string CommandOutput(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  return out;
}

}  // namespace testing_support
