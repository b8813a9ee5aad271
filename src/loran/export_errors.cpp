#include <algorithm>

#include "loran/loran_export.h"

namespace loran {

namespace {
constexpr int kErrorRow = 9;
constexpr int kErrorColumn = 20;
}  // namespace

void LoranExport::ShowError(const std::string& error, const std::string& suffix) {
  message_box_.Draw();
  screen_.Beep();
  std::vector<MessageBox::Lines> texts{
      MessageBox::Fitted("Communications error - " + error + suffix, kErrorColumn)};
  // The row below the error says why the line did not answer, where the
  // machine knows it: a port not set up, a device that is not there. It
  // stands under the error where it fits, further left where it is long.
  if (std::string hint = machine_.serial().Trouble(state_.PortNumber); !hint.empty()) {
    int column =
        std::min(kErrorColumn, MessageBox::kLastInside + 1 - static_cast<int>(hint.size()));
    texts.push_back(MessageBox::Fitted(hint, column));
  }
  message_box_.WriteFitted(kErrorRow, texts);
  screen_.Pause(LoranScreen::kThreeSeconds);
}

}  // namespace loran
