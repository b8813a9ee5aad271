#include "loran/loran_export.h"

namespace loran {

namespace {
constexpr int kErrorRow = 9;
constexpr int kErrorColumn = 20;
}  // namespace

void LoranExport::ShowError(const std::string& error, const std::string& suffix) {
  message_box_.Draw();
  screen_.Beep();
  message_box_.Write(kErrorRow, kErrorColumn, "Communications error - " + error + suffix);
  screen_.Pause(LoranScreen::kThreeSeconds);
}

}  // namespace loran
