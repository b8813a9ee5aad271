#include "loran/edit_field.h"

#include <cmath>

#include "common/machine_routines.h"
#include "loran/basic_value.h"
#include "pc/key_codes.h"

namespace loran {

namespace {

constexpr char kDoubleQuote = '"';
constexpr char kComma = ',';
constexpr char kMinus = '-';

void WriteAt(pc::Console& console, int row, int column, const std::string& text) {
  console.Locate(row, column);
  console.Print(text);
}

}  // namespace

bool FieldAccepts(FieldKind kind, float limit, const std::string& text, char c) {
  switch (kind) {
    case FieldKind::kWholeNumber: {
      bool digit = c >= '0' && c <= '9';
      if (!digit && c != kMinus) return false;
      if (c == kMinus && !text.empty()) return false;
      if (std::fabs(BasicValue(text + c)) > limit) return false;
      // The length raised to the tenth power: with a limit of 40 this stops
      // at two characters, with 99999 at four.
      return std::pow(static_cast<double>(text.size()), 10) <= limit;
    }
    case FieldKind::kText:
      return static_cast<double>(text.size()) < limit && c != kComma;
  }
  return false;
}

std::string EditField(pc::Machine& machine, FieldKind kind, float limit) {
  pc::Console& console = machine.console();
  const int row = console.Row();
  const int column = console.Column();
  std::string text;
  for (;;) {
    WriteAt(console, row, column, text + "_");
    pc::KeyPress key = common::WaitForKey(machine);
    if (key.ascii == 0 || key.ascii == kDoubleQuote) continue;
    switch (key.ascii) {
      case pc::key::kEnter:
        WriteAt(console, row, column, text + " ");
        return text;
      case pc::key::kEscape:
        if (text.empty()) {
          WriteAt(console, row, column, " ");
          return kEscapeEntry;
        }
        WriteAt(console, row, column, std::string(text.size() + 1, ' '));
        text.clear();
        break;
      case pc::key::kBackspace:
        if (!text.empty()) {
          text.pop_back();
          WriteAt(console, row, column + static_cast<int>(text.size()), "_ ");
        }
        break;
      default: {
        char c = static_cast<char>(key.ascii);
        if (FieldAccepts(kind, limit, text, c)) text.push_back(c);
        break;
      }
    }
  }
}

}  // namespace loran
