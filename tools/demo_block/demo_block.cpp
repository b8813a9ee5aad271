// Writes a worksheet block with a two-row route (Seattle to San Francisco),
// so the planner can be tried before a worksheet has been filled in.
#include <iostream>

#include "common/worksheet_block.h"
#include "pc/host/host_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: demo_block FILE\n";
    return 2;
  }
  common::WorksheetState ws;
  ws.WorksheetMark = "VX";
  ws.DataPath = "D:";
  ws.ColorText = 7;
  ws.ColorValue = 14;
  ws.ColorBarText = 0;
  ws.ColorBarBack = 3;
  ws.ColorBack = 1;
  ws.ColorBorder = 1;
  ws.SelectOption = {"NO ", "YES", "YES", "NO ", "NO "};
  ws.VorSpacing = 60;
  ws.RouteCount = 2;
  ws.RouteText[1][1] = "KSEA";
  ws.RouteText[2][1] = "KSFO";
  ws.WsParam[common::param::kSelectionMode] = 1;
  ws.WsParam[common::param::kDepartureRow] = 1;
  ws.WsParam[common::param::kDestinationRow] = 2;
  ws.WsParam[common::param::kDepartureLat] = 47.449f;
  ws.WsParam[common::param::kDepartureLon] = 122.309f;
  ws.WsParam[common::param::kDestinationLat] = 37.619f;
  ws.WsParam[common::param::kDestinationLon] = 122.375f;
  ws.WsParam[common::param::kPrinterType] = 10;
  if (!pc::host::WriteFileAtomically(argv[1], common::EncodeWorksheetBlock(ws))) {
    std::cerr << "cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
