#include "page_files.h"

#include <cstdio>
#include <filesystem>

#include "page_image.h"
#include "pc/host/png_file.h"

namespace vxprint {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kPrefix = "page-";
constexpr std::string_view kSuffix = ".png";
constexpr size_t kMostDigits = 9;

// The number of a page file of ours, or 0.
int PageNumber(const std::string& name) {
  if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) ||
      !name.ends_with(kSuffix))
    return 0;
  std::string digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  if (digits.size() > kMostDigits || digits.find_first_not_of("0123456789") != std::string::npos)
    return 0;
  return std::stoi(digits);
}
}  // namespace

bool PageFiles::Open(std::string& error) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (!fs::is_directory(folder_, ec)) {
    error = "cannot use " + folder_ + " for the pages: " + (ec ? ec.message() : "not a folder");
    return false;
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, ec))
    next_ = std::max(next_, PageNumber(entry.path().filename().string()) + 1);
  if (ec) {
    error = "cannot read " + folder_ + ": " + ec.message();
    return false;
  }
  return true;
}

std::string PageFiles::Write(const Page& page, std::string& error) {
  char name[32];
  std::snprintf(name, sizeof name, "page-%04d.png", next_);
  std::string path = (fs::path(folder_) / name).string();
  if (!pc::host::WritePng(path, DrawPage(page))) {
    error = "cannot write " + path;
    return "";
  }
  ++next_;
  return path;
}

}  // namespace vxprint
