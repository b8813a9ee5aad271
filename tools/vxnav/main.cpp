// vxnav: builds the navigation library and airway files from X-Plane data.

#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "import.h"
#include "options.h"
#include "progress_line.h"
#include "report.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const auto parsed = vx::nav::ParseOptions(arguments);
  if (!parsed.options_) {
    std::cerr << "vxnav: " << parsed.error_ << "\n\n" << vx::nav::UsageText();
    return kExitUsage;
  }
  if (parsed.options_->help_) {
    std::cout << vx::nav::UsageText();
    return 0;
  }
  vx::nav::ImportReport report;
  std::string error;
  vx::nav::ProgressLine line(std::cerr, isatty(STDERR_FILENO) != 0);
  if (!vx::nav::RunImport(*parsed.options_, std::cout, report, error, &line)) {
    std::cerr << "vxnav: " << error << "\n";
    return kExitFailure;
  }
  vx::nav::PrintReport(report, std::cout);
  return 0;
}
