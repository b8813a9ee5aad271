#include "common/worksheet_defaults.h"

#include "common/printer_type.h"

namespace common {

void ApplyDefaultSettings(WorksheetState& ws) {
  ws.ColorText = 7;
  ws.ColorValue = 14;
  ws.ColorBarText = 0;
  ws.ColorBarBack = 3;
  ws.ColorBack = 1;
  ws.ColorBorder = 1;
  ws.MonitorKind = 0;
  // The switches keep their trailing blank.
  ws.SelectOption = {"NO ", "YES", "YES", "NO ", "NO "};
  ws.VorSpacing = kDefaultSpacing;
  ws.DataPath = "D:";
  ws.WsParam[param::kDisplayAdapter] = 2;
  ws.WsParam[param::kPrinterType] = PrinterCode(PrinterType::kNone);
  ws.WsParam[param::kUserFileFixedPath] = 0;
  ws.WsParam[param::kNoOverlay] = 0;
}

}  // namespace common
