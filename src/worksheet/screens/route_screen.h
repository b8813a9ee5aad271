#pragma once
#include <string>
#include <vector>

#include "worksheet/run/worksheet_run.h"
#include "worksheet/screens/screen_keys.h"

namespace worksheet {

// The worksheet's main screen: the route list, its editing keys and the
// module commands.
class RouteScreen {
 public:
  // Rows of the list on the screen.
  static constexpr int kFirstListRow = 4;
  static constexpr int kListRows = 18;

  RouteScreen(WorksheetRun& run, std::string message) : run_(run), message_(std::move(message)) {}

  // Returns the exit code when the pilot leaves; module commands chain.
  int Run();

 private:
  using Key = ScreenKey<RouteScreen>;
  // The keys of the screen, in the order of their key rows and help lines.
  static const std::vector<Key>& Keys();
  // Key rows of the table: the row of the editing keys and the key bar.
  static constexpr int kEditKeys = 1;
  static constexpr int kModuleKeys = 2;

  // What the keys do.
  bool MoveCursor(const std::string& key);
  bool AddAfter(const std::string& key);
  bool InsertBefore(const std::string& key);
  bool DeleteRow(const std::string& key);
  bool MoveRow(const std::string& key);
  bool MarkRow(const std::string& key);
  bool Reverse(const std::string& key);
  bool Undo(const std::string& key);
  bool Redo(const std::string& key);
  bool ClearRoute(const std::string& key);
  bool Help(const std::string& key);
  bool StartModule(const std::string& key);
  bool Navlog(const std::string& key);
  bool Options(const std::string& key);
  bool Gpx(const std::string& key);
  bool Quit(const std::string& key);
  // False, with a beep, when there is no row to act on.
  bool HaveRow();

  void Draw();
  std::string RowLine(int r) const;
  // A point by identifier or name, put in front of row at.
  void AddPoint(int at);
  void Request(ModuleRequest request);
  // A question on the message row: Y is yes; N and Esc are no.
  bool AskYesNo(const std::string& question);
  // True when the pilot leaves (the block saved, or its failure accepted).
  bool Leave(bool ask);
  void Refuse(const std::string& why);

  WorksheetRun& run_;
  std::string message_;
  int cursor_ = 1;
  int top_ = 1;
  bool save_failed_ = false;
};

// The list line layout shared by the screen and its tests.
std::string RouteListHeading();

}  // namespace worksheet
