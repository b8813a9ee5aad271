#include "fuzz_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "pc/host/headless_display.h"
#include "pc/host/host_file.h"
#include "pc/host/host_services.h"
#include "pc/host/printer_targets.h"

namespace fuzzing {

namespace {

std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}

void RemoveFolder() {
  std::error_code ignored;
  std::filesystem::current_path("/", ignored);
  std::filesystem::remove_all(Folder(), ignored);
}

// The fuzzer's own paths (corpus folders, where crashes go) made absolute,
// since the target changes its folder.
void MakePathsAbsolute(int argc, char** argv) {
  static std::vector<std::string> absolute;
  absolute.reserve(static_cast<size_t>(argc));
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    size_t value = 0;
    if (arg[0] == '-') {
      size_t equals = arg.find('=');
      std::string flag = arg.substr(0, equals);
      if (equals == std::string::npos ||
          (flag != "-artifact_prefix" && flag != "-exact_artifact_path" && flag != "-dict"))
        continue;
      value = equals + 1;
    }
    if (value >= arg.size() || arg[value] == '/') continue;
    std::string path = arg.substr(value);
    bool folder_prefix = !path.empty() && path.back() == '/';
    std::string made = std::filesystem::absolute(path).lexically_normal().string();
    if (folder_prefix && made.back() != '/') made += '/';
    absolute.push_back(arg.substr(0, value) + made);
    argv[i] = absolute.back().data();
  }
}

}  // namespace

void EnterFuzzFolder() {
  if (!Folder().empty()) return;
  std::string pattern = (std::filesystem::temp_directory_path() / "vxfuzz-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder in " + pattern);
  Folder() = pattern;
  std::filesystem::current_path(Folder());
  std::atexit(RemoveFolder);
}

void PutFile(std::string_view name, const uint8_t* data, size_t size) {
  int err = 0;
  std::optional<pc::host::HostFile> file =
      pc::host::HostFile::Open(std::string(name), pc::host::HostFile::Mode::kCreate, err);
  if (!file || !file->Write(std::string_view(reinterpret_cast<const char*>(data), size)))
    throw std::runtime_error("cannot write " + std::string(name));
}

void PutBundledFile(std::string_view name) {
  std::filesystem::copy_file(std::filesystem::path(VX_BUNDLED_DATA) / name, name,
                             std::filesystem::copy_options::overwrite_existing);
}

void RemoveFile(std::string_view name) { pc::host::RemoveFile(std::string(name)); }

std::unique_ptr<pc::Machine> MakeMachine() {
  std::string error;
  return std::make_unique<pc::Machine>(
      pc::Clock::Kind::kVirtual, std::make_unique<pc::host::HeadlessDisplay>(),
      pc::host::MakePrinterTarget("none", error), pc::host::RealHostServices());
}

pc::Machine& SharedMachine() {
  static std::unique_ptr<pc::Machine> machine = MakeMachine();
  return *machine;
}

}  // namespace fuzzing

// libFuzzer calls this before it reads its arguments.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzing::MakePathsAbsolute(*argc, *argv);
  fuzzing::EnterFuzzFolder();
  return 0;
}
