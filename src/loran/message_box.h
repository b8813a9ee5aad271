#pragma once
#include <string_view>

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

  MessageBox(ScreenWindow& window, LoranScreen& screen) : window_(window), screen_(screen) {}

  void Draw();
  // Text in black on white.
  void Write(int row, int column, std::string_view text);
  // A problem the pilot must know of: the box, up to two lines, a beep and
  // three seconds to read it.
  void ShowProblem(std::string_view first_line, std::string_view second_line = "");

 private:
  ScreenWindow& window_;
  LoranScreen& screen_;
};

}  // namespace loran
