#include "pc/host/screenshot.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "pc/host/png_file.h"

namespace pc::host {

namespace {
// More than anyone takes in one second; past it the last name is reused.
constexpr int kMaxAttempts = 100;

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 || errno != ENOENT;
}
}  // namespace

std::string ScreenshotName(const std::tm& local_time, int attempt) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local_time);
  std::string name = std::string("screen-") + stamp;
  if (attempt > 1) name += "-" + std::to_string(attempt);
  return name + ".png";
}

std::optional<std::string> Screenshots::Save(const Image& picture) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::string name;
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    name = ScreenshotName(local, attempt);
    if (!Exists(name)) break;
  }
  errno = 0;
  if (Exists(name) || !WritePng(name, picture)) {
    int why = errno;
    last_note_ = "The screenshot could not be saved as " + name +
                 (why != 0 ? std::string(": ") + std::strerror(why) : std::string()) + ".";
    notes_.push_back(last_note_);
    return std::nullopt;
  }
  last_note_ = "Screenshot saved as " + name + ".";
  notes_.push_back(last_note_);
  return name;
}

void Screenshots::Report(std::ostream& out) {
  for (const std::string& note : notes_) out << note << "\n";
  notes_.clear();
}

}  // namespace pc::host
