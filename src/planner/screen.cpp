#include "planner/screen.h"

#include <cctype>

#include "common/basic_format.h"
#include "common/machine_routines.h"
#include "common/printer_type.h"
#include "pc/video_state.h"

namespace planner {

namespace {
constexpr int kBeepFrequency = 800;
constexpr int kBeepTicks = 4;  // about a quarter of a second
constexpr int kScreenWidth = 80;

int Colour(float value) { return static_cast<int>(common::RoundHalfEven(value)); }
}  // namespace

void Screen::DrawBar(float BarRow, const std::string& BarText) {
  int row = Colour(BarRow);
  pc::Console& console = Console();
  console.Locate(row, 1);
  BarColours();
  console.Print(std::string(kScreenWidth, ' '));
  console.Locate(row, static_cast<int>(common::RoundHalfEven(40 - BarText.size() / 2.0)));
  console.Print(BarText);
  TextColours();
}

std::string Screen::Inkey() {
  std::optional<pc::KeyPress> key = machine_.PollKey();
  if (!key) return "";
  if (key->ascii != 0) return std::string(1, static_cast<char>(key->ascii));
  return std::string{'\0', static_cast<char>(key->scan)};
}

std::string Screen::ReadKey() {
  pc::KeyPress key = common::WaitForKey(machine_);
  if (key.ascii != 0) return std::string(1, static_cast<char>(key.ascii));
  return std::string{'\0', static_cast<char>(key.scan)};
}

void Screen::Beep() { common::PlayTone(machine_, kBeepFrequency, kBeepTicks); }

void Screen::ShowHelp(const common::HelpPage& page) { common::ShowHelpPage(machine_, ws_, page); }

void Screen::RefuseWithoutPrinter() { RefusePrint(common::kNoPrinterMessage); }

void Screen::RefusePrint(const std::string& why) {
  Beep();
  pc::VideoState before = pc::VideoState::Take(machine_);
  constexpr int kBottomRow = 25;
  TextColours();
  // One column short of the edge, so the screen does not scroll.
  PrintAt(kBottomRow, 1, std::string(kScreenWidth - 1, ' '));
  PrintAt(kBottomRow, 1, why.substr(0, kScreenWidth - 1));
  while (!machine_.keyboard().KeyWaiting()) {
    if (!machine_.keyboard().KeysCanCome()) throw pc::KeyScriptEnded{};
    machine_.Poll();
  }
  before.Restore(machine_);
}

void Screen::TextColours() { Console().Color(Colour(ws_.ColorText), Colour(ws_.ColorBack)); }
void Screen::ValueColours() { Console().Color(Colour(ws_.ColorValue), Colour(ws_.ColorBack)); }
void Screen::BarColours() { Console().Color(Colour(ws_.ColorBarText), Colour(ws_.ColorBarBack)); }
void Screen::BlinkColours() { Console().Color(Colour(ws_.ColorText) + 16, Colour(ws_.ColorBack)); }

void Screen::Clear() {
  TextColours();
  Console().Border(Colour(ws_.ColorBorder));
  Console().Cls();
}

void Screen::PrintAt(int row, int column, const std::string& text) {
  Console().Locate(row, column);
  Console().Print(text);
}

std::string UpperKey(std::string key) {
  if (key.size() == 1) key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  return key;
}

}  // namespace planner
