#pragma once
#include <string>

#include "navlog/navlog.h"
#include "worksheet/run/worksheet_run.h"

namespace worksheet {

// N on the route screen: the navigation log of the rows, two lines a leg,
// with paging; the settings are changed here in place, P prints the log and
// B writes the briefing.
class NavlogScreen {
 public:
  static constexpr int kFirstLegRow = 6;
  static constexpr int kLegsOnPage = 7;

  explicit NavlogScreen(WorksheetRun& run);
  // Until Esc.
  void Run();

 private:
  void Rebuild();
  void Draw();
  // Asks for a new value of a setting; true when a key was one of them.
  bool ChangeSetting(const std::string& key);
  void ToggleRules();
  void Print();
  // The route map and the log as a PDF, to a DOS name the pilot types.
  void WriteBriefing();
  void ReadWindsAloft();
  void Refuse(const std::string& why);

  WorksheetRun& run_;
  airway_network::AirwayNetwork airways_;
  navlog::NavLog log_;
  int cursor_ = 1;  // leg
  int top_ = 1;
  std::string message_;
};

// The screen for N: "" when it was shown, else why not (fewer than two rows).
std::string ShowNavlog(WorksheetRun& run);

}  // namespace worksheet
