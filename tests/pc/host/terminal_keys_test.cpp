#include "pc/host/terminal_keys.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace pc {
// Readable failures.
void PrintTo(const KeyPress& k, std::ostream* os) {
  *os << "[" << int{k.ascii} << "," << int{k.scan} << "]";
}
}  // namespace pc

namespace {

using pc::KeyPress;
using pc::host::TerminalInput;
using pc::host::TerminalKeyDecoder;
using pc::key::Char;
using pc::key::Extended;
using Inputs = std::vector<TerminalInput>;

// Marks the point where nothing more arrived within the escape delay.
constexpr int kIdleMarker = -1;

Inputs Text(std::u32string_view text) {
  Inputs out;
  for (char32_t c : text) out.push_back(TerminalInput::Char(c));
  return out;
}
Inputs Keys(std::initializer_list<int> codes) {
  Inputs out;
  for (int c : codes) out.push_back(TerminalInput::KeyCode(c));
  return out;
}
Inputs Idle() { return {TerminalInput::KeyCode(kIdleMarker)}; }
Inputs operator+(Inputs a, const Inputs& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<KeyPress> Decode(const Inputs& inputs) {
  TerminalKeyDecoder decoder;
  std::vector<KeyPress> out;
  auto drain = [&] {
    while (std::optional<KeyPress> k = decoder.Take()) out.push_back(*k);
  };
  for (const TerminalInput& in : inputs) {
    if (in.kind == TerminalInput::Kind::kKeyCode && in.value == kIdleMarker)
      decoder.Idle();
    else
      decoder.Feed(in);
    drain();
  }
  decoder.Idle();
  drain();
  return out;
}

struct Case {
  const char* name;
  Inputs inputs;
  std::vector<KeyPress> expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::vector<Case> Cases() {
  using namespace pc::key;
  return {
      {"FunctionKeys",
       Keys({KEY_F(1), KEY_F(2), KEY_F(3), KEY_F(4), KEY_F(5), KEY_F(6), KEY_F(7), KEY_F(8),
             KEY_F(9), KEY_F(10)}),
       {Extended(59), Extended(60), Extended(61), Extended(62), Extended(63), Extended(64),
        Extended(65), Extended(66), Extended(67), Extended(68)}},
      {"CursorAndEditingKeys",
       Keys({KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_PPAGE, KEY_NPAGE, KEY_HOME, KEY_END, KEY_IC,
             KEY_DC}),
       {Extended(72), Extended(80), Extended(75), Extended(77), Extended(73), Extended(81),
        Extended(71), Extended(79), Extended(82), Extended(83)}},
      {"KeypadCorners",
       Keys({KEY_A1, KEY_A3, KEY_C1, KEY_C3}),
       {Extended(kHome), Extended(kPgUp), Extended(kEnd), Extended(kPgDn)}},
      {"EnterInEveryForm", Text(U"\n\r") + Keys({KEY_ENTER}), {Char(13), Char(13), Char(13)}},
      {"BackspaceInEveryForm",
       Text(U"\x7f\b") + Keys({KEY_BACKSPACE}),
       {Char(8), Char(8), Char(8)}},
      {"TabAndControlKeys", Text(U"\t\x01\x03\x1a"), {Char(9), Char(1), Char(3), Char(26)}},
      {"PrintableAsThemselves",
       Text(U"aZ 7~?"),
       {Char('a'), Char('Z'), Char(' '), Char('7'), Char('~'), Char('?')}},
      {"UnicodeInCodePage437",
       Text(U"\u00e9\u00fc\u00b0\u2550\u00bd"),
       {Char(130), Char(129), Char(248), Char(0xCD), Char(0xAB)}},
      {"UnicodeOutsideCodePage437Dropped", Text(U"\u20ac\u0085x\u4e2d"), {Char('x')}},
      {"NulDropped", Text(std::u32string_view(U"\0y", 2)), {Char('y')}},
      {"EscAlone", Text(U"\x1b"), {Char(27)}},
      {"EscThenLetterLaterIsTwoKeys", Text(U"\x1b") + Idle() + Text(U"q"), {Char(27), Char('q')}},
      {"AltLetters",
       Text(U"\x1bq\x1bQ\x1bx\x1b"
            "a\x1bz"),
       {Extended(16), Extended(16), Extended(45), Extended(30), Extended(44)}},
      {"EscEsc", Text(U"\x1b\x1b"), {Char(27), Char(27)}},
      {"EscThenAlt", Text(U"\x1b\x1bq"), {Char(27), Extended(16)}},
      {"EscThenEnterQuickly", Text(U"\x1b\r"), {Char(27), Char(13)}},
      {"EscThenCursorKeyQuickly", Text(U"\x1b") + Keys({KEY_UP}), {Char(27), Extended(72)}},
      {"EscThenDigitQuickly",
       Text(U"\x1b"
            "5"),
       {Char(27), Char('5')}},
      {"AltOAlone", Text(U"\x1bO"), {Extended(24)}},
      {"AltOThenLetterQuickly", Text(U"\x1bOx"), {Extended(24), Char('x')}},
      {"CsiCursorKeys",
       Text(U"\x1b[A\x1b[B\x1b[C\x1b[D\x1b[H\x1b[F\x1b[1A"),
       {Extended(72), Extended(80), Extended(77), Extended(75), Extended(71), Extended(79),
        Extended(72)}},
      {"CsiTildeKeys",
       Text(U"\x1b[1~\x1b[2~\x1b[3~\x1b[4~\x1b[5~\x1b[6~\x1b[7~\x1b[8~"),
       {Extended(71), Extended(82), Extended(83), Extended(79), Extended(73), Extended(81),
        Extended(71), Extended(79)}},
      {"CsiFunctionKeys",
       Text(U"\x1b[11~\x1b[15~\x1b[17~\x1b[21~"),
       {Extended(59), Extended(63), Extended(64), Extended(68)}},
      {"Ss3Keys",
       Text(U"\x1bOP\x1bOS\x1bOA\x1bOD\x1bOH\x1bOM"),
       {Extended(59), Extended(62), Extended(72), Extended(75), Extended(71), Char(13)}},
      {"UnknownSequencesDropped",
       Text(U"\x1b[200~k\x1b[1;5Ak\x1b[99xk\x1b[23~k\x1b[?1;2ck\x1b[1111111111111111111111~k"),
       {Char('k'), Char('k'), Char('k'), Char('k'), Char('k'), Char('k')}},
      // F12 is the screenshot key, whichever way the terminal sends it.
      {"F12", Keys({KEY_F(12)}) + Text(U"\x1b[24~"), {Extended(134), Extended(134)}},
      {"SequenceCutShortByKeyCode", Text(U"\x1b[1") + Keys({KEY_UP}), {Extended(72)}},
      {"SequenceCutShortByIdle", Text(U"\x1b[1") + Idle() + Text(U"A"), {Char('A')}},
      {"UnknownKeyCodesDropped",
       Keys({KEY_MOUSE, KEY_F(11), KEY_B2, KEY_RESIZE, 0x7fff}) + Text(U"k"),
       {Char('k')}},
  };
}

class TerminalKeysTest : public ::testing::TestWithParam<Case> {};

TEST_P(TerminalKeysTest, Decodes) { EXPECT_EQ(Decode(GetParam().inputs), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Table, TerminalKeysTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return info.param.name;
                         });

}  // namespace
