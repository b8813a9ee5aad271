#include "planner/print/print_layout.h"

#include "pc/video_modes.h"

namespace planner {

namespace {
// The low byte of the CRT controller port in the BIOS data area: 3B4h on a
// monochrome adapter.
constexpr uint8_t kMonoCrtcLow = 0xB4;
// A Hercules card's vertical retrace toggles bit 7 within one frame; a
// text-only card never moves it.
constexpr int kRetraceProbes = 32768;

using pc::kCgaSegment;
using pc::kEgaSegment;
using pc::kHerculesSegment;

constexpr PrintLayout kCga4Colours{
    kCgaSegment, PixelSource::kTwoBit, 200, 40, 80, true, false, "*b40W", 200, 1};
constexpr PrintLayout kCga2Colours{
    kCgaSegment, PixelSource::kOneBit, 200, 80, 80, true, false, "*b80W", 400, 2};
// Two rows more than the card shows: the dump takes whole banks.
constexpr PrintLayout kHercules{
    kHerculesSegment, PixelSource::kOneBit, 350, 90, 90, false, true, "*b90W", 350, 1};
constexpr PrintLayout kEga320{
    kEgaSegment, PixelSource::kPlanes, 200, 40, 40, false, false, "*b40W", 200, 1};
constexpr PrintLayout kEga640x200{
    kEgaSegment, PixelSource::kPlanes, 200, 80, 80, false, false, "*b80W", 200, 1};
constexpr PrintLayout kEga640x350{
    kEgaSegment, PixelSource::kPlanes, 350, 80, 80, false, false, "*b80W", 350, 1};
constexpr PrintLayout kVga640x480{
    kEgaSegment, PixelSource::kPlanes, 480, 80, 80, false, false, "*b80W", 480, 1};

bool HerculesFound(pc::Machine& machine) {
  uint8_t first = machine.In(pc::CrtStatus::kMonoStatusPort) & pc::CrtStatus::kHerculesRetraceBit;
  for (int i = 1; i < kRetraceProbes; ++i)
    if ((machine.In(pc::CrtStatus::kMonoStatusPort) & pc::CrtStatus::kHerculesRetraceBit) != first)
      return true;
  return false;
}

uint8_t CurrentMode(pc::Machine& machine) {
  pc::Registers regs;
  regs.set_ah(pc::VideoBios::kGetMode);
  machine.interrupts().Call(pc::VideoBios::kInterrupt, regs);
  return regs.al();
}

}  // namespace

std::optional<PrintLayout> FindPrintLayout(pc::Machine& machine) {
  if (machine.memory().Read8(pc::bda::kSegment, pc::bda::kCrtcPort) == kMonoCrtcLow) {
    if (HerculesFound(machine)) return kHercules;
    return std::nullopt;
  }
  namespace mode = pc::video_mode;
  switch (CurrentMode(machine)) {
    case mode::kCga320:
    case mode::kCga320Grey:
      return kCga4Colours;
    case mode::kCga640:
      return kCga2Colours;
    case mode::kMonoText:
      return kHercules;
    case mode::kEga320:
      return kEga320;
    case mode::kEga640x200:
      return kEga640x200;
    case mode::kEgaMono:
    case mode::kEga640x350:
      return kEga640x350;
    case mode::kVga640x480Mono:
    case mode::kVga640x480:
      return kVga640x480;
    default:
      return std::nullopt;
  }
}

}  // namespace planner
