#pragma once
#include <string>

#include "common/worksheet_state.h"

namespace common {

// The printer the pilot has, as WsParam(40) holds it. The laser prints
// PCL at 100 dots an inch; the dot-matrix printer takes ESC K bit images.
enum class PrinterType { kNone = 10, kDotMatrix = 20, kLaser = 30 };

inline constexpr PrinterType kPrinterTypes[] = {PrinterType::kNone, PrinterType::kDotMatrix,
                                                PrinterType::kLaser};

// The code stored in the block.
constexpr float PrinterCode(PrinterType type) { return static_cast<float>(static_cast<int>(type)); }

inline std::string PrinterCodeText(PrinterType type) {
  return std::to_string(static_cast<int>(type));
}

// What every screen says when P finds no printer set up; the worksheet's
// options (O on its route screen) choose one.
inline constexpr char kNoPrinterMessage[] =
    "No printer set up: choose one with O on the route screen";

// Whether the block's WsParam(40) is this type. A value that is none of the
// codes is no type: it prints as the dot-matrix printer does, without reset.
inline bool PrinterIs(const WorksheetState& ws, PrinterType type) {
  return ws.WsParam[param::kPrinterType] == PrinterCode(type);
}

}  // namespace common
