#include "loran/message_box.h"

namespace loran {

void MessageBox::Draw() {
  window_.DrawBox(kBlackOnWhite, ScreenWindow::kSingleLine, kBlackOnWhite, 0, kTop, kLeft, kBottom,
                  kRight);
}

void MessageBox::Write(int row, int column, std::string_view text) {
  screen_.Console().Color(kBlack, kWhite);
  screen_.PrintAt(row, column, text);
}

void MessageBox::ShowProblem(std::string_view first_line, std::string_view second_line) {
  Draw();
  Write(kProblemRow, kProblemColumn, first_line);
  if (!second_line.empty()) Write(kProblemRow + 1, kProblemColumn, second_line);
  screen_.Beep();
  screen_.Pause(LoranScreen::kThreeSeconds);
}

}  // namespace loran
