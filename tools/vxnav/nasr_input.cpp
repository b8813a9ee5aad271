#include "nasr_input.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace vx::nav {
namespace {

// The file every subscription has; the others are looked for beside it.
constexpr std::string_view kMarkerFile = "NAV_BASE.csv";
constexpr std::string_view kCsvFolder = "CSV_Data";
constexpr std::string_view kZipEnding = ".zip";
// The inner ZIP of CSV files is some 20 MB; it is held in memory, so that
// one far larger is refused.
constexpr std::uint64_t kLargestInnerZip = std::uint64_t{1} << 28;
// A ZIP in a ZIP in a ZIP is as deep as a subscription goes.
constexpr int kDeepestNesting = 2;

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

bool EndsWithNoCase(std::string_view text, std::string_view ending) {
  return text.size() >= ending.size() &&
         Upper(text.substr(text.size() - ending.size())) == Upper(ending);
}

std::string_view BaseName(std::string_view member) {
  const auto slash = member.find_last_of('/');
  return slash == std::string_view::npos ? member : member.substr(slash + 1);
}

bool IsFile(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

// A ZIP of CSV files in the folder: "26_Dec_2026_CSV.zip".
std::optional<std::filesystem::path> CsvZipIn(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::optional<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(ignored) && EndsWithNoCase(name, "_CSV.zip") &&
        (!found || entry.path() < *found)) {
      found = entry.path();
    }
  }
  return found;
}

}  // namespace

bool NasrInput::LooksLikeNasr(const std::filesystem::path& input) {
  std::error_code ignored;
  if (std::filesystem::is_regular_file(input, ignored)) return true;  // a ZIP, or refused as none
  return IsFile(input / kMarkerFile) ||
         std::filesystem::is_directory(input / kCsvFolder, ignored) || CsvZipIn(input).has_value();
}

std::unique_ptr<NasrInput> NasrInput::Open(const std::filesystem::path& input, std::string& error) {
  std::unique_ptr<NasrInput> nasr(new NasrInput());
  std::error_code ignored;
  if (std::filesystem::is_directory(input, ignored)) {
    if (IsFile(input / kMarkerFile)) {
      nasr->folder_ = input;
      return nasr;
    }
    const std::filesystem::path csv_data = input / kCsvFolder;
    if (IsFile(csv_data / kMarkerFile)) {
      nasr->folder_ = csv_data;
      nasr->relative_ = std::string(kCsvFolder) + "/";
      return nasr;
    }
    auto zip_path = CsvZipIn(input);
    if (!zip_path) zip_path = CsvZipIn(csv_data);
    if (!zip_path) {
      error = input.string() + ": not a NASR subscription: no " + std::string(kMarkerFile) +
              ", no CSV_Data/ folder with the CSV files or their ZIP, and no *_CSV.zip";
      return nullptr;
    }
    auto archive = ZipArchive::Open(*zip_path, error);
    if (!archive) return nullptr;
    const std::string relative = zip_path->lexically_relative(input).generic_string();
    if (!nasr->FindIn(std::move(archive), zip_path->string(), relative + "/", 1, error)) {
      return nullptr;
    }
    return nasr;
  }
  auto archive = ZipArchive::Open(input, error);
  if (!archive) {
    error += "; vxnav reads a NASR subscription as a ZIP, or a folder";
    return nullptr;
  }
  if (!nasr->FindIn(std::move(archive), input.string(), "", 0, error)) return nullptr;
  return nasr;
}

bool NasrInput::FindIn(std::unique_ptr<ZipArchive> archive, const std::string& shown,
                       const std::string& relative, int depth, std::string& error) {
  const auto& names = archive->Names();
  const auto marker = std::find_if(names.begin(), names.end(), [](const std::string& name) {
    return BaseName(name) == kMarkerFile;
  });
  if (marker != names.end()) {
    member_folder_ = marker->substr(0, marker->size() - kMarkerFile.size());
    archive_ = std::move(archive);
    shown_ = shown;
    relative_ = relative;
    return true;
  }
  // The subscription's own ZIP: the CSV files are in a ZIP of their own,
  // which is read into memory (libzip reads a member of a ZIP in order only).
  std::optional<std::string> inner;
  for (const auto& name : names) {
    if (EndsWithNoCase(name, kZipEnding) && Upper(name).find("CSV") != std::string::npos &&
        (!inner || name < *inner)) {
      inner = name;
    }
  }
  if (!inner || depth >= kDeepestNesting) {
    error = shown + ": not a NASR subscription: the ZIP holds no " + std::string(kMarkerFile) +
            " and no ZIP of CSV files (CSV_Data/..._CSV.zip)";
    return false;
  }
  auto bytes = std::make_shared<std::string>();
  if (!archive->ReadWhole(*inner, kLargestInnerZip, *bytes, error)) return false;
  auto inner_archive = ZipArchive::OpenBytes(std::move(bytes), shown + ": " + *inner, error);
  if (!inner_archive) return false;
  return FindIn(std::move(inner_archive), shown + ": " + *inner, relative + *inner + "/", depth + 1,
                error);
}

std::optional<CsvFile> NasrInput::File(const std::string& name) const {
  if (!archive_) {
    const std::filesystem::path path = folder_ / name;
    if (!IsFile(path)) return std::nullopt;
    return PlainCsvFile(path);
  }
  const std::string member = member_folder_ + name;
  const auto& names = archive_->Names();
  if (std::find(names.begin(), names.end(), member) == names.end()) return std::nullopt;
  const ZipArchive* archive = archive_.get();
  return CsvFile{shown_ + ": " + member,
                 [archive, member](const ChunkTaker& take, std::string& error) {
                   // A handle of its own, so that the files may be read at once.
                   const auto own = archive->Another(error);
                   return own && own->Read(member, take, error);
                 },
                 archive_->SizeOf(member)};
}

std::string NasrInput::RelativeOf(const std::string& name) const {
  return relative_ + member_folder_ + name;
}

}  // namespace vx::nav
