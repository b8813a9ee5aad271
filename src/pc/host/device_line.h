#pragma once
#include <memory>
#include <string>

#include "pc/host/serial_device.h"
#include "pc/serial_line.h"

namespace pc::host {

// A serial device of the host taken only while the program has its port
// open: the device is opened when DTR rises (the driver opening the port)
// and closed when it falls (the driver closing it), as a DOS program's
// exchanges come and go. Between them another program may have the device,
// or a receiver simulator may be started again under the same name. A device
// that cannot be opened is a line that never answers; Trouble() says why.
class DeviceLine : public SerialLine {
 public:
  explicit DeviceLine(std::string path) : path_(std::move(path)) {}

  void Configure(const LineSettings& settings) override;
  void SetModemControl(bool dtr, bool rts) override;
  void SetBreak(bool on) override;
  void Transmit(uint8_t byte, int64_t now_micros) override;
  std::optional<LineEvent> Receive(int64_t now_micros, bool receiver_free) override;
  // Nothing is known of a device that is not open: no input line is on.
  uint8_t ModemInputs(int64_t now_micros) override;
  std::optional<int64_t> NextArrival() const override;
  int WaitDescriptor() const override;
  void Readable() override;
  void HungUp() override;
  bool KeepsRealTime() const override { return device_ != nullptr; }
  std::string Trouble() const override { return trouble_; }

  bool IsOpen() const { return device_ != nullptr; }

 private:
  void OpenDevice();

  std::string path_;
  std::unique_ptr<SerialDevice> device_;
  std::string trouble_;
  LineSettings settings_;
  bool rts_ = false;
  bool break_ = false;
};

}  // namespace pc::host
