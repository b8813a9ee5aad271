#include "zip_archive.h"

#include <zip.h>

#include <array>

namespace vx::nav {
namespace {

constexpr std::size_t kChunkSize = 1 << 18;

std::string ErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

struct FileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

}  // namespace

ZipArchive::ZipArchive(zip* archive, std::filesystem::path path, std::string name,
                       std::shared_ptr<const std::string> bytes)
    : archive_(archive), path_(std::move(path)), name_(std::move(name)), bytes_(std::move(bytes)) {
  const zip_int64_t count = zip_get_num_entries(archive_, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* member = zip_get_name(archive_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    names_.emplace_back(member ? member : "");
  }
}

ZipArchive::~ZipArchive() { zip_discard(archive_); }

std::unique_ptr<ZipArchive> ZipArchive::Open(const std::filesystem::path& path,
                                             std::string& error) {
  int code = 0;
  zip* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!archive) {
    error = path.string() + ": not a readable ZIP archive (" + ErrorText(code) + ")";
    return nullptr;
  }
  return std::unique_ptr<ZipArchive>(new ZipArchive(archive, path, path.string(), nullptr));
}

std::unique_ptr<ZipArchive> ZipArchive::OpenBytes(std::shared_ptr<const std::string> bytes,
                                                  const std::string& name, std::string& error) {
  zip_error_t zip_error;
  zip_error_init(&zip_error);
  // The source reads the buffer, which the archive object keeps alive.
  zip_source_t* source = zip_source_buffer_create(bytes->data(), bytes->size(), 0, &zip_error);
  zip* archive =
      source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zip_error) : nullptr;
  if (!archive) {
    error = name + ": not a readable ZIP archive (" + zip_error_strerror(&zip_error) + ")";
    if (source) zip_source_free(source);
    zip_error_fini(&zip_error);
    return nullptr;
  }
  zip_error_fini(&zip_error);
  return std::unique_ptr<ZipArchive>(new ZipArchive(archive, {}, name, std::move(bytes)));
}

std::unique_ptr<ZipArchive> ZipArchive::Another(std::string& error) const {
  return bytes_ ? OpenBytes(bytes_, name_, error) : Open(path_, error);
}

std::uint64_t ZipArchive::SizeOf(const std::string& member) const {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat(archive_, member.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) return 0;
  return stat.size;
}

bool ZipArchive::Read(const std::string& member, const ChunkTaker& take, std::string& error) const {
  const std::string where = name_ + ": " + member;
  std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen(archive_, member.c_str(), 0));
  if (!file) {
    error = where + ": cannot be read (" + zip_strerror(archive_) + ")";
    return false;
  }
  std::string chunk(kChunkSize, '\0');
  for (;;) {
    const zip_int64_t got = zip_fread(file.get(), chunk.data(), chunk.size());
    if (got < 0) {
      error = where + ": damaged (" + zip_file_strerror(file.get()) +
              "); likely cause: the download is cut short or corrupted";
      return false;
    }
    if (got == 0) return true;
    if (!take(std::string_view(chunk.data(), static_cast<std::size_t>(got)))) return true;
  }
}

bool ZipArchive::ReadWhole(const std::string& member, std::uint64_t most, std::string& bytes,
                           std::string& error) const {
  bytes.clear();
  bool too_big = false;
  const bool read = Read(
      member,
      [&](std::string_view chunk) {
        if (bytes.size() + chunk.size() > most) {
          too_big = true;
          return false;
        }
        bytes.append(chunk);
        return true;
      },
      error);
  if (too_big) {
    error = name_ + ": " + member + ": larger than " + std::to_string(most) +
            " bytes, more than any NASR archive holds";
    return false;
  }
  return read;
}

}  // namespace vx::nav
