// vxnav: builds the navigation library and airway files from X-Plane data.

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/version.h"
#include "import.h"
#include "options.h"
#include "progress_line.h"
#include "report.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
// The heap of each reading thread grows by this much at a time: grown by
// the page, as glibc otherwise does it, it took hundreds of mprotect calls,
// each holding up the other threads' page faults. Room not used is never
// touched.
constexpr int kHeapGrowth = 16 << 20;

}  // namespace

int main(int argc, char** argv) {
  mallopt(M_TOP_PAD, kHeapGrowth);
  if (app::AsksForVersion(argc, argv)) {
    std::cout << app::VersionText("vxnav");
    return 0;
  }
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
    for (std::size_t start = 0; start < error.size();) {  // each line headed
      const auto end = std::min(error.find('\n', start), error.size());
      std::cerr << "vxnav: " << error.substr(start, end - start) << "\n";
      start = end + 1;
    }
    return kExitFailure;
  }
  vx::nav::PrintReport(report, std::cout);
  return 0;
}
