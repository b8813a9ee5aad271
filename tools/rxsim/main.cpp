// rxsim: the Long Ranger receiver's side of the export on a pseudo-terminal,
// so that an export can be tried, tested and measured without the device.

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/version.h"
#include "options.h"
#include "paced_loop.h"
#include "pty_end.h"
#include "receiver.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

volatile std::sig_atomic_t& StopFlag() {
  static volatile std::sig_atomic_t stop = 0;
  return stop;
}

void OnSignal(int) { StopFlag() = 1; }

// A link of ours to the pseudo-terminal; removed on the way out if it still
// points there.
class LinkToPty {
 public:
  bool Make(const std::string& link, const std::string& target, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(link, ec))) {
      fs::remove(link, ec);
    } else if (fs::exists(fs::symlink_status(link, ec))) {
      error = link + " exists and is not a symbolic link; it is left alone";
      return false;
    }
    fs::create_symlink(target, link, ec);
    if (ec) {
      error = "cannot make the link " + link + ": " + ec.message();
      return false;
    }
    link_ = link;
    target_ = target;
    return true;
  }
  ~LinkToPty() {
    if (link_.empty()) return;
    std::error_code ec;
    if (std::filesystem::read_symlink(link_, ec) == target_) std::filesystem::remove(link_, ec);
  }

 private:
  std::string link_, target_;
};

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  if (app::AsksForVersion(argc, argv)) {
    std::cout << app::VersionText("rxsim");
    return 0;
  }
  std::optional<rxsim::Options> options = rxsim::ParseOptions({argv + 1, argv + argc}, error);
  if (!options) {
    std::cerr << "rxsim: " << error << "\n\n" << rxsim::UsageText();
    return kExitUsage;
  }
  if (options->help) {
    std::cout << rxsim::UsageText();
    return 0;
  }

  std::ofstream log;
  if (!options->log_path.empty()) {
    log.open(options->log_path, std::ios::trunc);
    if (!log) {
      std::cerr << "rxsim: cannot write " << options->log_path << "\n";
      return kExitFailure;
    }
  }
  std::ofstream raw;
  if (!options->raw_path.empty()) {
    raw.open(options->raw_path, std::ios::trunc | std::ios::binary);
    if (!raw) {
      std::cerr << "rxsim: cannot write " << options->raw_path << "\n";
      return kExitFailure;
    }
  }
  rxsim::PtyEnd pty;
  if (!pty.Open(error)) {
    std::cerr << "rxsim: " << error << "\n";
    return kExitFailure;
  }
  LinkToPty link;
  if (!options->link_path.empty() && !link.Make(options->link_path, pty.path(), error)) {
    std::cerr << "rxsim: " << error << "\n";
    return kExitFailure;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGHUP, OnSignal);
  std::cout << pty.path() << std::endl;

  rxsim::Receiver receiver(options->behaviour);
  receiver.OnCommand([&log](const std::string& command) {
    if (log) log << command << '\n' << std::flush;
  });
  receiver.OnByte([&raw](uint8_t byte) {
    if (raw) raw.put(static_cast<char>(byte)).flush();
  });
  bool served = rxsim::ServeLine(pty, receiver, options->baud, StopFlag(), error);
  if (receiver.HungUp()) pty.HangUp();
  pty.Close();
  if (!served) {
    std::cerr << "rxsim: " << error << "\n";
    return kExitFailure;
  }
  return 0;
}
