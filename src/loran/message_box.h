#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "loran/draw_box.h"
#include "loran/loran_screen.h"

namespace loran {

// The box every wait and error message of the program stands in: rows 7 to
// 12, columns 5 to 75, a single black-on-white frame, cleared inside.
class MessageBox {
 public:
  static constexpr int kTop = 7, kLeft = 5, kBottom = 12, kRight = 75;
  static constexpr int kBlackOnWhite = 112;
  static constexpr int kBlack = 0, kWhite = 7;
  // Where the program's own file problems are written.
  static constexpr int kProblemRow = 9, kProblemColumn = 10;
  // Text keeps a blank column beside the frame.
  static constexpr int kFirstInside = kLeft + 2, kLastInside = kRight - 2;
  static constexpr int kFirstRow = kTop + 1, kLastRow = kBottom - 1;

  // A text laid out for the box: whole from its column where it fits
  // there, else wrapped at blanks across the whole inside.
  struct Lines {
    int column = kFirstInside;
    std::vector<std::string> lines;
  };
  static Lines Fitted(const std::string& text, int column);

  MessageBox(ScreenWindow& window, LoranScreen& screen) : window_(window), screen_(screen) {}

  void Draw();
  // Text in black on white.
  void Write(int row, int column, std::string_view text);
  // Texts one under another from a row, the first moved up as far as the
  // box allows when they would pass its last row; lines that still find no
  // row are dropped and the last shown ends in "...".
  void WriteFitted(int row, const std::vector<Lines>& texts);
  // A problem the pilot must know of: the box, up to two texts (each
  // wrapped when long), a beep and three seconds to read it.
  void ShowProblem(const std::string& first_line, const std::string& second_line = "");

 private:
  ScreenWindow& window_;
  LoranScreen& screen_;
};

}  // namespace loran
