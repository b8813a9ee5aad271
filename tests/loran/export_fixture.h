#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/worksheet_state.h"
#include "loran/draw_box.h"
#include "loran/loran_export.h"
#include "loran/loran_screen.h"
#include "loran/loran_state.h"
#include "loran/message_box.h"
#include "pc/host/headless_display.h"
#include "pc/host/host_services.h"
#include "pc/host/printer_targets.h"
#include "receiver_line.h"
#include "serial/serial_driver.h"
#include "support/test_machine.h"

namespace loran_testing {

// One worksheet point as the export reads it.
struct Point {
  float navaid;
  std::string name, latitude, longitude;
  std::string city = "", state = "";
};

// The export on its own, without the programming screen around it, so a
// test sees the screen as the export leaves it.
class ExportTest : public ::testing::Test {
 protected:
  // The tone the program's PlayTone makes for a frequency.
  static constexpr uint16_t Divisor(int frequency) {
    return static_cast<uint16_t>(1190000 / frequency);
  }
  static constexpr int kBeep = 800;

  // A printer that takes this many bytes and then fails; the virtual clock
  // unless a test needs time as it really passes.
  explicit ExportTest(size_t printer_capacity = SIZE_MAX,
                      pc::Clock::Kind clock = pc::Clock::Kind::kVirtual)
      : machine_(MachineWithPrinter(printer_capacity, clock)) {}
  // The printer as the user sets it up: "command:lp", "file:PATH".
  explicit ExportTest(const std::string& printer_setting)
      : machine_(MachineWithPrinter(printer_setting)) {}

  void SetPoints(const std::vector<Point>& points) {
    ws_->RouteCount = static_cast<int16_t>(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
      const Point& p = points[i];
      ws_->RouteNavaid[i + 1] = p.navaid;
      auto& texts = ws_->RouteText[i + 1];
      texts[1] = p.name;
      texts[2] = p.latitude;
      texts[3] = p.longitude;
      texts[5] = p.city;
      texts[8] = p.state;
    }
  }
  // Points 1..n, library waypoints in worksheet order, simple positions.
  void SetManyPoints(int n) {
    std::vector<Point> points;
    for (int i = 1; i <= n; ++i) {
      char lat[16], lon[16];
      std::snprintf(lat, sizeof lat, "%02d %05.2f", 30 + i % 20, i * 0.5);
      std::snprintf(lon, sizeof lon, "%03d %05.2f", 90 + i % 30, i * 0.25);
      points.push_back(Point{static_cast<float>(1500 + i), "P" + std::to_string(i), lat, lon});
    }
    SetPoints(points);
  }
  void SetRoute(int route, const std::vector<int>& entries) {
    auto& r = state_.RouteTable[static_cast<size_t>(route)];
    r.fill(0);
    for (size_t i = 0; i < entries.size(); ++i) r[i + 1] = static_cast<int16_t>(entries[i]);
  }
  ReceiverOnLine& Receiver(rxsim::Behaviour behaviour = {}) {
    receiver_ = std::make_unique<ReceiverOnLine>(*machine_, behaviour);
    return *receiver_;
  }

  // Runs the export with these keys for its question; what it came to.
  std::string Export(const std::string& keys) {
    machine_->keyboard().SetScript(pc::KeyScript(keys));
    return loran::LoranExport(*machine_, *ws_, state_, screen_, message_box_, driver_).Run();
  }

  std::string Row(int row) { return testing_support::Row(*machine_, row); }
  // What the message box holds on a row: columns 6 to 74, trailing blanks
  // removed.
  std::string BoxText(int row) {
    std::string text;
    for (int column = 6; column <= 74; ++column)
      text.push_back(static_cast<char>(machine_->video().Char(row - 1, column - 1)));
    return text.erase(text.find_last_not_of(' ') + 1);
  }
  // The text as it would stand at a column of the screen.
  static std::string At(int column, const std::string& text) {
    return std::string(static_cast<size_t>(column - 6), ' ') + text;
  }
  size_t TonesOf(int frequency) {
    size_t n = 0;
    for (const auto& t : machine_->speaker().Tones()) n += t.divisor == Divisor(frequency);
    return n;
  }
  int64_t Micros() { return machine_->clock().NowMicros(); }

 private:
  std::unique_ptr<pc::Machine> MachineWithPrinter(size_t capacity, pc::Clock::Kind clock) {
    auto printer = std::make_unique<testing_support::FakePrinter>(capacity);
    printed_ = printer->received();
    return std::make_unique<pc::Machine>(clock, std::make_unique<pc::host::HeadlessDisplay>(),
                                         std::move(printer), pc::host::RealHostServices());
  }

  std::unique_ptr<pc::Machine> MachineWithPrinter(const std::string& setting) {
    std::string error;
    auto printer = pc::host::MakePrinterTarget(setting, error);
    EXPECT_TRUE(printer) << error;
    printed_ = std::make_shared<std::string>();
    return std::make_unique<pc::Machine>(pc::Clock::Kind::kVirtual,
                                         std::make_unique<pc::host::HeadlessDisplay>(),
                                         std::move(printer), pc::host::RealHostServices());
  }

 protected:
  // What reached the printer.
  std::shared_ptr<std::string> printed_;
  std::unique_ptr<pc::Machine> machine_;
  std::unique_ptr<common::WorksheetState> ws_ = std::make_unique<common::WorksheetState>();
  loran::LoranState state_;
  loran::LoranScreen screen_{*machine_, *ws_};
  loran::ScreenWindow window_{*machine_};
  loran::MessageBox message_box_{window_, screen_};
  serial::SerialDriver driver_{*machine_};
  std::unique_ptr<ReceiverOnLine> receiver_;
};

// The three points and the route of the usual example: a VOR, then two
// library waypoints; route 1 goes from the VOR to the last point.
inline std::vector<Point> ExamplePoints() {
  return {{120, "LAX", "33 56.00", "118 25.90"},
          {2001, "SMO", "34 00.90", "118 27.10"},
          {1600, "VNY", "34 05.12", "118 24.50"}};
}

}  // namespace loran_testing
