#include "pc/host/serial_lines.h"

#include "pc/host/device_line.h"
#include "pc/host/pty_line.h"

namespace pc::host {

namespace {
constexpr std::string_view kDevice = "device:";
constexpr std::string_view kPty = "pty";
constexpr std::string_view kPtyLink = "pty:";
}  // namespace

std::unique_ptr<SerialLine> MakeSerialLine(const std::string& setting, std::string& error,
                                           std::string& note) {
  error.clear();
  note.clear();
  if (setting.empty() || setting == "none") return nullptr;
  if (setting.starts_with(kDevice) && setting.size() > kDevice.size())
    return std::make_unique<DeviceLine>(setting.substr(kDevice.size()));
  if (setting == kPty || (setting.starts_with(kPtyLink) && setting.size() > kPtyLink.size())) {
    std::string link = setting == kPty ? std::string() : setting.substr(kPtyLink.size());
    std::unique_ptr<PtyLine> pty = PtyLine::Open(link, error);
    if (pty) note = "the pseudo-terminal " + pty->PeerPath();
    return pty;
  }
  error = "a serial port is none, device:PATH, pty or pty:LINKPATH, not \"" + setting + "\"";
  return nullptr;
}

}  // namespace pc::host
