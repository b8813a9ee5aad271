#pragma once
#include <memory>
#include <string>

#include "pc/machine.h"
#include "support/test_machine.h"

namespace print_testing {

// A printer that takes bytes until the one numbered fail_at (from 0), which
// it refuses, as it refuses every later one; it counts what it was offered.
class CountingPrinter : public pc::PrinterTarget {
 public:
  struct Log {
    std::string received;
    size_t offered = 0;
  };
  explicit CountingPrinter(size_t fail_at = SIZE_MAX) : fail_at_(fail_at) {}
  bool Ready() override { return log_->offered < fail_at_; }
  bool Send(uint8_t byte) override {
    if (log_->offered++ >= fail_at_) return false;
    log_->received.push_back(static_cast<char>(byte));
    return true;
  }
  std::shared_ptr<Log> log() const { return log_; }

 private:
  size_t fail_at_;
  std::shared_ptr<Log> log_ = std::make_shared<Log>();
};

// A machine with that card in that graphics mode and a counting printer.
struct PrintMachine {
  std::unique_ptr<pc::Machine> machine;
  std::shared_ptr<CountingPrinter::Log> printed;

  explicit PrintMachine(pc::VideoCard card, size_t fail_at = SIZE_MAX) {
    auto target = std::make_unique<CountingPrinter>(fail_at);
    printed = target->log();
    machine = testing_support::MakeMachine(std::move(target));
    machine->SetVideoCard(card);
  }
  // A picture with something in every colour: lines, circles, a filled
  // corner and text; every corner pixel set, to catch a turned or
  // shifted picture.
  void DrawTestPicture(int mode);
};

}  // namespace print_testing
