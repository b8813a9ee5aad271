#pragma once
#include <string>

#include "common/worksheet_state.h"
#include "loran/long_ranger_link.h"
#include "loran/loran_screen.h"
#include "loran/loran_state.h"
#include "loran/message_box.h"
#include "pc/machine.h"
#include "serial/serial_driver.h"

namespace loran {

// The X command: every worksheet point becomes a numbered receiver
// waypoint, every used LORAN route a receiver route, and a closing command
// says how many of the waypoints are library waypoints. A report of it all
// may be printed first. The first error ends the export.
class LoranExport {
 public:
  LoranExport(pc::Machine& machine, const common::WorksheetState& ws, LoranState& state,
              LoranScreen& screen, MessageBox& message_box, serial::SerialDriver& driver);

  // Runs up to the return to the programming screen, which the caller
  // draws. Returns what the export came to, for the screen's message row:
  // what was sent, or where a stop came; empty when the pilot left at the
  // question or an error was shown.
  std::string Run();

  // Each returns the error text, empty on success. ProgramRoutes counts
  // the routes it sent, and stops after one when the pilot pressed Esc
  // (stopped_after: that route's number, else 0).
  std::string ProgramWaypoint(int port, int number, const std::string& latitude,
                              const std::string& longitude);
  std::string ProgramRoutes(int port, int& routes_sent, int& stopped_after);

 private:
  enum class Answer { kReport, kNoReport, kCancel };
  Answer AskForReport();
  // Sends everything; what was sent or where it stopped, empty once an
  // error has been shown.
  std::string SendAll();
  // The error, the beep and three seconds to read it.
  void ShowError(const std::string& error, const std::string& suffix);
  // Esc pressed since the last look: the export stops after the command
  // that was being sent. Other keys, and keys typed before the sending
  // began, stay for the screen after the export.
  bool StopWanted();

  pc::Machine& machine_;
  const common::WorksheetState& ws_;
  LoranState& state_;
  LoranScreen& screen_;
  MessageBox& message_box_;
  LongRangerLink link_;
};

}  // namespace loran
