#pragma once
#include "worksheet/worksheet_options.h"
#include "worksheet/worksheet_run.h"

namespace worksheet {

// The settings of the block on one screen: Enter switches a switch, steps a
// choice or asks for a new number or text; Esc goes back to the route.
class OptionsScreen {
 public:
  static constexpr int kFirstRow = 3;
  static constexpr int kValueColumn = 36;

  explicit OptionsScreen(WorksheetRun& run) : run_(run) {}
  void Run();

 private:
  void Draw();
  void Change(const Option& option);

  WorksheetRun& run_;
  size_t cursor_ = 0;
  std::string message_;
};

}  // namespace worksheet
