#include "support/test_machine.h"

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>

#include "pc/dos_codes.h"
#include "pc/host/headless_display.h"
#include "pc/host/host_services.h"
#include "pc/host/screen_dump.h"

namespace testing_support {

FileSizeLimit::FileSizeLimit(uint64_t limit) {
  rlimit now{};
  getrlimit(RLIMIT_FSIZE, &now);
  before_ = now.rlim_cur;
  // The write fails instead of ending the writer.
  signal_before_ = signal(SIGXFSZ, SIG_IGN);
  now.rlim_cur = limit;
  setrlimit(RLIMIT_FSIZE, &now);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit now{};
  getrlimit(RLIMIT_FSIZE, &now);
  now.rlim_cur = before_;
  setrlimit(RLIMIT_FSIZE, &now);
  signal(SIGXFSZ, signal_before_);
}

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
                                       std::move(printer), pc::host::RealHostServices());
}

pc::Registers DosExec(pc::Machine& machine, const std::string& program, const std::string& tail) {
  constexpr uint16_t kTail = 256, kBlock = 384;
  pc::FarPointer at = machine.Allocate(512);
  pc::Memory& m = machine.memory();
  auto put = [&](uint16_t offset, const std::string& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i)
      m.Write8(at.segment, static_cast<uint16_t>(at.offset + offset + i),
               static_cast<uint8_t>(bytes[i]));
  };
  put(0, program + '\0');
  put(kTail, std::string(1, static_cast<char>(tail.size())) + tail + "\r");
  uint16_t block = static_cast<uint16_t>(at.offset + kBlock);
  m.Write16(at.segment, block, 0);  // the parent's environment
  m.Write16(at.segment, static_cast<uint16_t>(block + 2), static_cast<uint16_t>(at.offset + kTail));
  m.Write16(at.segment, static_cast<uint16_t>(block + 4), at.segment);
  pc::Registers r;
  r.ax = 0x4B00;
  r.ds = at.segment;
  r.dx = at.offset;
  r.es = at.segment;
  r.bx = block;
  machine.interrupts().Call(pc::int_no::kDos, r);
  return r;
}

std::vector<std::string> Rows(pc::Machine& machine) {
  std::vector<std::string> rows = pc::host::ScreenRows(machine.Screen());
  for (std::string& r : rows) r.erase(r.find_last_not_of(' ') + 1);
  return rows;
}

std::string Row(pc::Machine& machine, int row) {
  return Rows(machine)[static_cast<size_t>(row - 1)];
}

}  // namespace testing_support
