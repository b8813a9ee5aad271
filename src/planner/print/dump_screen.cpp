#include "planner/print/dump_screen.h"

#include "planner/print/grey_masks.h"
#include "planner/print/print_layout.h"
#include "planner/print/printer_bytes.h"
#include "planner/print/screen_bytes.h"

namespace planner {

namespace {
constexpr char kEsc = 27;
constexpr char kCr = 13;
constexpr char kLf = 10;
constexpr size_t kLaserOptionLength = 3;
// 24/216 inch: lines of 8 dots touch.
constexpr char kLineSpacing[] = {kEsc, '3', 24};
constexpr std::string_view kLaserResolution = "*t";
constexpr std::string_view kLaserStartRaster = "*r1A";
constexpr std::string_view kLaserEndRaster = "*rB";

const MaskRow& Masks(int dithering, int mask_row) {
  return dithering != 0 ? kGreyMasks[static_cast<size_t>(mask_row)] : kNoMask;
}

bool SendEscape(PrinterBytes& out, std::string_view command) {
  return out.Send(static_cast<uint8_t>(kEsc)) && out.Send(command);
}

void PrintLaser(PrinterBytes& out, const ScreenBytes& screen, const PrintLayout& layout,
                const std::string& option, int dithering) {
  if (!SendEscape(out, kLaserResolution) || !out.Send(option) ||
      !out.Send(static_cast<uint8_t>('R')) || !SendEscape(out, kLaserStartRaster))
    return;
  for (int row = 0; row < layout.rows; ++row) {
    if (!SendEscape(out, layout.laser_header)) return;
    const MaskRow& masks = Masks(dithering, MaskRowAfter(row));
    for (int column = 0; column < layout.printed_bytes; ++column)
      if (!out.Send(screen.Printed(row, column, masks))) return;
  }
  SendEscape(out, kLaserEndRaster);
}

void PrintDotMatrix(PrinterBytes& out, const ScreenBytes& screen, const PrintLayout& layout,
                    int dithering) {
  if (!out.Send(std::string_view(kLineSpacing, sizeof kLineSpacing))) return;
  const char count_low = static_cast<char>(layout.dot_columns & 0xFF);
  const char count_high = static_cast<char>(layout.dot_columns >> 8);
  const char line_start[] = {kCr, kLf, kEsc, 'K', count_low, count_high};
  for (int column = 0; column < layout.printed_bytes; ++column) {
    if (!out.Send(std::string_view(line_start, sizeof line_start))) return;
    for (int row = layout.rows - 1; row >= 0; --row) {
      uint8_t byte =
          screen.Printed(row, column, Masks(dithering, MaskRowAfter(layout.rows - 1 - row)));
      for (int r = 0; r < layout.byte_repeat; ++r)
        if (!out.Send(byte)) return;
    }
  }
}

}  // namespace

void DumpScreen(pc::Machine& machine, const std::string& option, int& printer, int dithering) {
  std::optional<PrintLayout> layout = FindPrintLayout(machine);
  if (!layout) return;
  ScreenBytes screen(machine, *layout);
  PrinterBytes out(machine, printer - 1);
  if (option.size() == kLaserOptionLength)
    PrintLaser(out, screen, *layout, option, dithering);
  else
    PrintDotMatrix(out, screen, *layout, dithering);
  if (out.Failed()) printer = -1;
}

}  // namespace planner
