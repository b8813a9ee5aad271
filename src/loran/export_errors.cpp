#include <algorithm>

#include "loran/loran_export.h"

namespace loran {

namespace {
constexpr int kErrorRow = 9;
constexpr int kErrorColumn = 20;
// The row below the error says why the line did not answer, where the
// machine knows it: a port not set up, a device that is not there.
constexpr int kHintRow = kErrorRow + 1;
// A blank column is kept beside the frame.
constexpr int kFirstInside = MessageBox::kLeft + 2;
constexpr int kLastInside = MessageBox::kRight - 2;
}  // namespace

void LoranExport::ShowError(const std::string& error, const std::string& suffix) {
  message_box_.Draw();
  screen_.Beep();
  message_box_.Write(kErrorRow, kErrorColumn, "Communications error - " + error + suffix);
  if (std::string hint = machine_.serial().Trouble(state_.PortNumber); !hint.empty()) {
    // Under the error where it fits, further left where it is long, cut at the frame.
    constexpr size_t kWidth = kLastInside - kFirstInside + 1;
    hint.resize(std::min(hint.size(), kWidth));
    int column = std::min(kErrorColumn, kLastInside + 1 - static_cast<int>(hint.size()));
    message_box_.Write(kHintRow, column, hint);
  }
  screen_.Pause(LoranScreen::kThreeSeconds);
}

}  // namespace loran
