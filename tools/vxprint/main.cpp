// vxprint: a print preview. It reads the bytes the programs send to the
// printer and draws each sheet as a PNG page, for a user without an ESC/P
// or PCL printer or for a look before paper is spent.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/version.h"
#include "options.h"
#include "page_files.h"
#include "stream_decoder.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr size_t kChunk = 65536;

// Writes the pages that are done; false after a page could not be written.
bool WritePages(vxprint::StreamDecoder& decoder, vxprint::PageFiles& files) {
  for (const vxprint::Page& page : decoder.TakePages()) {
    std::string error;
    std::string path = files.Write(page, error);
    if (path.empty()) {
      std::cerr << "vxprint: " << error << "\n";
      return false;
    }
    std::cout << path << "\n" << std::flush;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  if (app::AsksForVersion(argc, argv)) {
    std::cout << app::VersionText("vxprint");
    return 0;
  }
  std::optional<vxprint::Options> options =
      vxprint::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "vxprint: " << error << "\n" << vxprint::UsageText();
    return kExitUsage;
  }
  if (options->help) {
    std::cout << vxprint::UsageText();
    return 0;
  }
  bool from_stdin = options->input == "-";
  int fd = from_stdin ? STDIN_FILENO : ::open(options->input.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::cerr << "vxprint: cannot open " << options->input << ": " << std::strerror(errno) << "\n";
    return kExitFailure;
  }
  vxprint::PageFiles files(options->pages);
  if (!files.Open(error)) {
    std::cerr << "vxprint: " << error << "\n";
    return kExitFailure;
  }

  // Pages go out as each one ends, so that a print shows while the program
  // that sends it goes on running.
  vxprint::StreamDecoder decoder;
  std::vector<char> buffer(kChunk);
  bool written = true;
  for (;;) {
    ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      std::cerr << "vxprint: cannot read " << options->input << ": " << std::strerror(errno)
                << "\n";
      written = false;
      break;
    }
    if (n == 0) break;
    decoder.Feed(std::string_view(buffer.data(), static_cast<size_t>(n)));
    written = WritePages(decoder, files) && written;
    // Stop taking bytes: a program printing through us then finds the
    // printer gone instead of printing into nothing.
    if (decoder.Error()) break;
  }
  if (!from_stdin) ::close(fd);
  decoder.Finish();
  written = WritePages(decoder, files) && written;
  auto where = [&](const vxprint::StreamError& e) {
    return "vxprint: " + options->input + ": page " + std::to_string(e.page) + ", byte " +
           std::to_string(e.offset) + ": " + e.message;
  };
  for (const vxprint::StreamError& cut : decoder.Cuts()) std::cerr << where(cut) << "\n";
  if (decoder.Error()) {
    std::cerr << where(*decoder.Error()) << "; the pages before it are kept\n";
    return kExitFailure;
  }
  return written && decoder.Cuts().empty() ? 0 : kExitFailure;
}
