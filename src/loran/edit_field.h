#pragma once
#include <string>

#include "pc/machine.h"

namespace loran {

// What an entry may hold.
enum class FieldKind { kWholeNumber = 1, kText = 4 };

// What EditField returns when the pilot gives up: the single character Esc.
inline const std::string kEscapeEntry(1, '\x1b');

// The one-line editor of every typed entry. It starts at the cursor, writes
// in the current colours, shows "_" as its cursor, and returns on Enter (the
// text, possibly empty) or on Esc with nothing typed (kEscapeEntry). limit is
// the largest magnitude of a whole number, or the longest text.
std::string EditField(pc::Machine& machine, FieldKind kind, float limit);

// Whether the character may follow the text in an entry of that kind.
bool FieldAccepts(FieldKind kind, float limit, const std::string& text, char c);

}  // namespace loran
