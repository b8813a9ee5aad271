#include "support/test_machine.h"

#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>

#include "pc/host/headless_display.h"
#include "pc/host/screen_dump.h"

namespace testing_support {

TempDir::TempDir() {
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() /
          ("vxtest-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::Write(const std::string& relative, const std::string& bytes) const {
  std::filesystem::path file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string TempDir::Read(const std::string& relative) const {
  std::ifstream in(path_ / relative, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::unique_ptr<pc::Machine> MakeMachine(std::unique_ptr<pc::PrinterTarget> printer) {
  if (!printer) printer = std::make_unique<FakePrinter>();
  return std::make_unique<pc::Machine>(pc::Clock::Kind::kVirtual,
                                       std::make_unique<pc::host::HeadlessDisplay>(),
                                       std::move(printer));
}

std::vector<std::string> Rows(pc::Machine& machine) {
  std::vector<std::string> rows = pc::host::ScreenRows(machine.video());
  for (std::string& r : rows) r.erase(r.find_last_not_of(' ') + 1);
  return rows;
}

std::string Row(pc::Machine& machine, int row) { return Rows(machine)[static_cast<size_t>(row - 1)]; }

}  // namespace testing_support
