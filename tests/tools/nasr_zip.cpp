// The ZIP archives of a NASR subscription, written with libzip.
#include <zip.h>

#include <stdexcept>
#include <string>

#include "nasr_layout.h"

namespace vx::nav::testing {

void WriteCsvZip(const std::filesystem::path& from, const std::filesystem::path& zip) {
  int code = 0;
  zip_t* archive = zip_open(zip.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) throw std::runtime_error("cannot make " + zip.string());
  for (const auto& entry : std::filesystem::directory_iterator(from)) {
    const std::string name = entry.path().filename().string();
    zip_source_t* source = zip_source_file(archive, entry.path().c_str(), 0, -1);
    if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
      throw std::runtime_error("cannot add " + name);
    }
  }
  if (zip_close(archive) != 0) throw std::runtime_error("cannot write " + zip.string());
}

void WriteSubscriptionZip(const std::filesystem::path& from, const std::filesystem::path& zip) {
  const std::filesystem::path inner = zip.parent_path() / "19_Sep_2013_CSV.zip";
  WriteCsvZip(from, inner);
  int code = 0;
  zip_t* outer = zip_open(zip.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!outer) throw std::runtime_error("cannot make " + zip.string());
  zip_source_t* source = zip_source_file(outer, inner.c_str(), 0, -1);
  static constexpr char kReadme[] = "28 Day NASR Subscription, effective 19 Sep 2013\r\n";
  zip_source_t* readme = zip_source_buffer(outer, kReadme, sizeof kReadme - 1, 0);
  if (!source || zip_file_add(outer, "CSV_Data/19_Sep_2013_CSV.zip", source, 0) < 0 || !readme ||
      zip_file_add(outer, "README.txt", readme, 0) < 0 || zip_close(outer) != 0) {
    throw std::runtime_error("cannot write " + zip.string());
  }
  std::filesystem::remove(inner);
}

}  // namespace vx::nav::testing
