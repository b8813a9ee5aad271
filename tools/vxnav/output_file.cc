#include "output_file.h"

#include <fstream>

namespace vx::nav {
namespace {

constexpr std::string_view kTemporarySuffix = ".vxnav-new";

bool WriteOne(const std::filesystem::path& folder, const OutputFile& file, std::string& error) {
  const auto target = folder / file.name_;
  auto temporary = target;
  temporary += kTemporarySuffix;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(file.bytes_.data(), static_cast<std::streamsize>(file.bytes_.size()));
    out.close();
    if (!out) {
      error = "cannot write " + temporary.string();
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code code;
  std::filesystem::rename(temporary, target, code);
  if (code) {
    error = "cannot replace " + target.string() + ": " + code.message();
    std::filesystem::remove(temporary, code);
    return false;
  }
  return true;
}

}  // namespace

bool WriteOutputFiles(const std::filesystem::path& folder, const std::vector<OutputFile>& files,
                      std::string& error) {
  std::error_code code;
  std::filesystem::create_directories(folder, code);
  if (code || !std::filesystem::is_directory(folder, code)) {
    error = "cannot create the output folder " + folder.string();
    return false;
  }
  for (const auto& file : files) {
    if (!WriteOne(folder, file, error)) return false;
  }
  return true;
}

}  // namespace vx::nav
