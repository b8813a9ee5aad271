#pragma once
#include "worksheet/run/worksheet_options.h"
#include "worksheet/run/worksheet_run.h"
#include "worksheet/screens/screen_keys.h"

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
  using Key = ScreenKey<OptionsScreen>;
  static const std::vector<Key>& Keys();
  static constexpr int kKeyBar = 1;

  bool Choose(const std::string& key);
  bool Change(const std::string& key);
  bool Help(const std::string& key);
  bool Back(const std::string& key);

  void Draw();

  WorksheetRun& run_;
  size_t cursor_ = 0;
  std::string message_;
};

}  // namespace worksheet
