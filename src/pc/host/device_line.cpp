#include "pc/host/device_line.h"

namespace pc::host {

void DeviceLine::OpenDevice() {
  std::string error;
  device_ = SerialDevice::Open(path_, error);
  if (!device_) {
    trouble_ = error;
    return;
  }
  trouble_.clear();
  device_->Configure(settings_);
  if (break_) device_->SetBreak(true);
}

void DeviceLine::Configure(const LineSettings& settings) {
  settings_ = settings;
  if (device_) device_->Configure(settings);
}

void DeviceLine::SetModemControl(bool dtr, bool rts) {
  rts_ = rts;
  if (dtr && !device_) OpenDevice();
  if (!dtr) {
    device_.reset();
    return;
  }
  if (device_) device_->SetModemControl(dtr, rts_);
}

void DeviceLine::SetBreak(bool on) {
  break_ = on;
  if (device_) device_->SetBreak(on);
}

void DeviceLine::Transmit(uint8_t byte, int64_t now_micros) {
  if (device_) device_->Transmit(byte, now_micros);  // else it goes nowhere, as on a loose cable
}

std::optional<LineEvent> DeviceLine::Receive(int64_t now_micros, bool receiver_free) {
  if (!device_) return std::nullopt;
  return device_->Receive(now_micros, receiver_free);
}

uint8_t DeviceLine::ModemInputs(int64_t now_micros) {
  return device_ ? device_->ModemInputs(now_micros) : 0;
}

std::optional<int64_t> DeviceLine::NextArrival() const {
  return device_ ? device_->NextArrival() : std::nullopt;
}

int DeviceLine::WaitDescriptor() const { return device_ ? device_->WaitDescriptor() : -1; }

void DeviceLine::Readable() {
  if (device_) device_->Readable();
}

void DeviceLine::HungUp() {
  if (device_) device_->HungUp();
}

}  // namespace pc::host
