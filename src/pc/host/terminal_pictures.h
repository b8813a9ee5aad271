#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/host/picture.h"

namespace pc::host {

// How the terminal shows the pixels of a graphics screen: images where it can
// show them (sixel, the kitty graphics protocol), else symbol cells (braille
// and blocks coloured from the pixels), else only the texts and a note.
enum class PictureMode { kText, kSymbols, kSixel, kKitty };

// The display.pictures setting: "auto" (nothing: ask the terminal), "sixel",
// "kitty", "symbols" or "text"; false for anything else.
bool ParsePictureMode(std::string_view text, std::optional<PictureMode>& mode);
// The setting's word for a mode.
std::string_view PictureModeName(PictureMode mode);

// The terminal's answer as the program before this one in a chain found it,
// taken once: the same terminal is not asked again. Nothing when there was
// no such program or what it left cannot be read.
std::optional<PictureMode> PicturesFromChain();
// Leaves the answer for the program this one chains to.
void HandPicturesOn(PictureMode mode);

// What the terminal on these descriptors answers to the kitty graphics and
// the device attributes queries, with the terminal already in raw mode:
// kitty, sixel, or symbols when it shows neither.
PictureMode DetectPictureMode(int in_fd, int out_fd);
// The same with the terminal put into raw mode for the answer and back.
PictureMode AskTerminalForPictures(int in_fd, int out_fd);

// The size of a character cell in pixels, from the terminal; nothing when it
// does not say.
std::optional<std::pair<int, int>> CellPixels(int out_fd);

// One cell of a picture in symbols: the character and the PC attribute byte
// of its colours (foreground 0..15, background 0..7).
struct SymbolCell {
  char32_t ch = U' ';
  uint8_t attr = 0;
  bool operator==(const SymbolCell&) const = default;
};

// The picture stretched over columns x rows cells, rows from the top.
std::vector<SymbolCell> PictureSymbols(const Image& picture, int columns, int rows);

// The picture as the escape sequences that show it over columns x rows cells
// of cell_width x cell_height pixels, from the cursor's cell.
std::string PictureImage(const Image& picture, PictureMode mode, int columns, int rows,
                         int cell_width, int cell_height);

// Removes every image a kitty terminal shows; text sequences alone do not.
std::string_view KittyDeleteImages();

}  // namespace pc::host
