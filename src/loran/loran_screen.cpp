#include "loran/loran_screen.h"

#include "common/basic_format.h"
#include "common/machine_routines.h"

namespace loran {

namespace {
constexpr int kScreenWidth = 80;
}  // namespace

int ColourNumber(float value) { return static_cast<int>(common::RoundHalfEven(value)); }

void LoranScreen::DrawLoranBar(int row, std::string_view text) {
  BarColours();
  PrintAt(row, 1, std::string(kScreenWidth, ' '));
  int column = (kScreenWidth - static_cast<int>(text.size())) / 2 + 1;
  PrintAt(row, column < 1 ? 1 : column, text);
}

void LoranScreen::TextColours() {
  Console().Color(ColourNumber(ws_.ColorText), ColourNumber(ws_.ColorBack));
}
void LoranScreen::ValueColours() {
  Console().Color(ColourNumber(ws_.ColorValue), ColourNumber(ws_.ColorBack));
}
void LoranScreen::BarColours() {
  Console().Color(ColourNumber(ws_.ColorBarText), ColourNumber(ws_.ColorBarBack));
}
void LoranScreen::LineColours() { Console().Color(kBrightWhite, ColourNumber(ws_.ColorBack)); }

void LoranScreen::Clear() {
  TextColours();
  Console().Cls();
}

void LoranScreen::PrintAt(int row, int column, std::string_view text) {
  Console().Locate(row, column);
  Console().Print(text);
}

pc::KeyPress LoranScreen::ReadKey() { return UpperKey(common::WaitForKey(machine_)); }

void LoranScreen::Beep() { common::PlayTone(machine_, kBeepFrequency, kBeepTicks); }

void LoranScreen::Pause(int ticks) { common::WaitTicks(machine_, ticks); }

pc::KeyPress UpperKey(pc::KeyPress key) {
  if (key.ascii >= 'a' && key.ascii <= 'z') key.ascii = static_cast<uint8_t>(key.ascii - 'a' + 'A');
  return key;
}

}  // namespace loran
