#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/worksheet_state.h"

namespace worksheet {

// The settings the pilot can change, on the options screen and with
// "vxrt set NAME=VALUE". Each knows how to show, parse and step its value.
enum class OptionKind { kChoice, kSwitch, kNumber, kText };

enum class OptionId {
  kAdapter,
  kMonitor,
  kPrinter,
  kDme,
  kVor,
  kAirport,
  kNdb,
  kOther,
  kSpacing,
  kOverlay,
  kDataPath,
  kUserPath,
  kOwner,
  kTextColour,
  kValueColour,
  kBarTextColour,
  kBarBackColour,
  kBackColour,
  kBorderColour,
};

struct Option {
  OptionId id;
  std::string name;   // for the command line: "adapter"
  std::string label;  // for the screen: "Display adapter"
  OptionKind kind;
};

const std::vector<Option>& WorksheetOptions();
// nullptr for a name that is no option (names count without case).
const Option* FindOption(std::string_view name);

// The value as the screen shows it ("2 EGA 640 x 350", "YES", "60").
std::string OptionValueText(const common::WorksheetState& ws, const Option& option);
// The values the command line takes, for --help and messages.
std::string OptionValueHelp(const Option& option);
// Sets the option from a text; false with a message when the text is no value of it.
bool SetOption(common::WorksheetState& ws, const Option& option, std::string_view value,
               std::string& error);
// The next value of a choice, or the other state of a switch.
void StepOption(common::WorksheetState& ws, const Option& option);

// Settings a new worksheet starts with, and fixes for values no screen
// would have produced (switches neither "YES" nor "NO ", no spacing, no
// printer type).
void ApplyDefaultSettings(common::WorksheetState& ws);
void RepairSettings(common::WorksheetState& ws);

}  // namespace worksheet
