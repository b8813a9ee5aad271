#include "loran/message_box.h"

#include <algorithm>

#include "common/text.h"

namespace loran {

namespace {
constexpr size_t kInsideWidth = MessageBox::kLastInside - MessageBox::kFirstInside + 1;
constexpr std::string_view kCut = "...";
}  // namespace

MessageBox::Lines MessageBox::Fitted(const std::string& text, int column) {
  if (text.empty()) return {column, {}};
  if (column >= kFirstInside && text.size() <= static_cast<size_t>(kLastInside + 1 - column))
    return {column, {text}};
  return {kFirstInside, common::WrappedLines(text, kInsideWidth)};
}

void MessageBox::Draw() {
  window_.DrawBox(kBlackOnWhite, ScreenWindow::kSingleLine, kBlackOnWhite, 0, kTop, kLeft, kBottom,
                  kRight);
}

void MessageBox::Write(int row, int column, std::string_view text) {
  screen_.Console().Color(kBlack, kWhite);
  screen_.PrintAt(row, column, text);
}

void MessageBox::WriteFitted(int row, const std::vector<Lines>& texts) {
  int left = 0;
  for (const Lines& text : texts) left += static_cast<int>(text.lines.size());
  row = std::max(kFirstRow, std::min(row, kLastRow + 1 - left));
  for (const Lines& text : texts)
    for (std::string line : text.lines) {
      if (row > kLastRow) return;
      if (row == kLastRow && left > 1) {
        const size_t room = static_cast<size_t>(kLastInside + 1 - text.column);
        line.resize(std::min(line.size(), room - kCut.size()));
        line += kCut;
      }
      Write(row++, text.column, line);
      --left;
    }
}

void MessageBox::ShowProblem(const std::string& first_line, const std::string& second_line) {
  Draw();
  WriteFitted(kProblemRow,
              {Fitted(first_line, kProblemColumn), Fitted(second_line, kProblemColumn)});
  screen_.Beep();
  screen_.Pause(LoranScreen::kThreeSeconds);
}

}  // namespace loran
