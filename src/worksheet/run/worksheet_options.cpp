#include "worksheet/run/worksheet_options.h"

#include <cmath>
#include <cstdlib>

#include "common/basic_format.h"
#include "common/printer_type.h"
#include "common/text.h"
#include "common/worksheet_defaults.h"
#include "worksheet/library/library_details.h"

namespace worksheet {

namespace {

namespace param = common::param;

const std::string kYes = "YES";
const std::string kNo = "NO ";  // the switches keep their trailing blank
constexpr float kLeastSpacing = 1;
constexpr float kMostSpacing = 999;
constexpr size_t kLongestDataPath = 60;
constexpr size_t kLongestOwner = 40;

struct Choice {
  float value;
  std::string text;                // as shown
  std::vector<std::string> names;  // as typed
};

const std::vector<Choice>& Choices(OptionId id) {
  static const std::vector<Choice> kAdapter = {
      {0, "0 text only", {"0", "TEXT", "NONE"}},
      {1, "1 CGA 640 x 200", {"1", "CGA"}},
      {2, "2 EGA 640 x 350", {"2", "EGA"}},
      {3, "3 EGA 640 x 350", {"3"}},
      {4, "4 Hercules 720 x 348", {"4", "HERCULES", "HGC"}}};
  static const std::vector<Choice> kMonitor = {{0, "colour", {"0", "COLOUR", "COLOR"}},
                                               {3, "monochrome", {"3", "MONO", "MONOCHROME"}}};
  using common::PrinterType;
  auto printer = [](PrinterType type, const std::string& what, std::vector<std::string> names) {
    std::string code = common::PrinterCodeText(type);
    names.insert(names.begin(), code);
    return Choice{common::PrinterCode(type), code + " " + what, std::move(names)};
  };
  static const std::vector<Choice> kPrinter = {
      printer(PrinterType::kNone, "no printer", {"NONE"}),
      printer(PrinterType::kDotMatrix, "dot-matrix", {"DOT", "DOT-MATRIX"}),
      printer(PrinterType::kLaser, "laser (PCL)", {"LASER", "PCL"})};
  static const std::vector<Choice> kUserPath = {
      {0, "vxurnd.dat in the current directory", {"0", "CURRENT"}},
      {1, "d:\\vxpro\\vxurnd.dat", {"1", "FIXED"}}};
  static const std::vector<Choice> kNone;
  switch (id) {
    case OptionId::kAdapter:
      return kAdapter;
    case OptionId::kMonitor:
      return kMonitor;
    case OptionId::kPrinter:
      return kPrinter;
    case OptionId::kUserPath:
      return kUserPath;
    default:
      return kNone;
  }
}

// For the block and for a read-only block alike.
template <typename State>
auto NumberField(State& ws, OptionId id) -> decltype(&ws.VorSpacing) {
  switch (id) {
    case OptionId::kAdapter:
      return &ws.WsParam[param::kDisplayAdapter];
    case OptionId::kMonitor:
      return &ws.MonitorKind;
    case OptionId::kPrinter:
      return &ws.WsParam[param::kPrinterType];
    case OptionId::kUserPath:
      return &ws.WsParam[param::kUserFileFixedPath];
    case OptionId::kSpacing:
      return &ws.VorSpacing;
    case OptionId::kTextColour:
      return &ws.ColorText;
    case OptionId::kValueColour:
      return &ws.ColorValue;
    case OptionId::kBarTextColour:
      return &ws.ColorBarText;
    case OptionId::kBarBackColour:
      return &ws.ColorBarBack;
    case OptionId::kBackColour:
      return &ws.ColorBack;
    case OptionId::kBorderColour:
      return &ws.ColorBorder;
    default:
      return nullptr;
  }
}

template <typename State>
auto SwitchField(State& ws, OptionId id) -> decltype(&ws.DataPath) {
  switch (id) {
    case OptionId::kDme:
      return &ws.SelectOption[0];
    case OptionId::kVor:
      return &ws.SelectOption[1];
    case OptionId::kAirport:
      return &ws.SelectOption[2];
    case OptionId::kNdb:
      return &ws.SelectOption[3];
    case OptionId::kOther:
      return &ws.SelectOption[4];
    default:
      return nullptr;
  }
}

// Highest value of a colour: foregrounds may blink (plus 16), backgrounds
// have eight colours, the border sixteen.
int ColourLimit(OptionId id) {
  switch (id) {
    case OptionId::kBarBackColour:
    case OptionId::kBackColour:
      return 7;
    case OptionId::kBorderColour:
      return 15;
    default:
      return 31;
  }
}

bool IsColour(OptionId id) {
  return id == OptionId::kTextColour || id == OptionId::kValueColour ||
         id == OptionId::kBarTextColour || id == OptionId::kBarBackColour ||
         id == OptionId::kBackColour || id == OptionId::kBorderColour;
}

// "A:" alone, or a drive and a path; the path gets its closing backslash so
// that file names can be put after it.
bool NormaliseDataPath(std::string_view text, std::string& path) {
  std::string value = common::Trimmed(text);
  if (value.empty()) {
    path.clear();
    return true;
  }
  if (value.size() < 2 || !std::isalpha(static_cast<unsigned char>(value[0])) || value[1] != ':' ||
      value.size() > kLongestDataPath)
    return false;
  value[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(value[0])));
  if (value.size() > 2 && value.back() != '\\' && value.back() != '/') value += '\\';
  path = value;
  return true;
}

bool ParseNumber(std::string_view text, double& value) {
  std::string s = common::Trimmed(text);
  if (s.empty()) return false;
  char* end = nullptr;
  value = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(value);
}

bool IsSwitchText(const std::string& s) { return s == kYes || s == kNo; }

}  // namespace

const std::vector<Option>& WorksheetOptions() {
  static const std::vector<Option> kOptions = {
      {OptionId::kAdapter, "adapter", "Display adapter", OptionKind::kChoice},
      {OptionId::kMonitor, "monitor", "Monitor", OptionKind::kChoice},
      {OptionId::kPrinter, "printer", "Printer type", OptionKind::kChoice},
      {OptionId::kDme, "dme", "Only VORs with DME", OptionKind::kSwitch},
      {OptionId::kVor, "vor", "VORs", OptionKind::kSwitch},
      {OptionId::kAirport, "airport", "Airports", OptionKind::kSwitch},
      {OptionId::kNdb, "ndb", "NDBs (/N points)", OptionKind::kSwitch},
      {OptionId::kOther, "other", "Other points (/O points)", OptionKind::kSwitch},
      {OptionId::kSpacing, "spacing", "Waypoint spacing, nautical miles", OptionKind::kNumber},
      {OptionId::kOverlay, "overlay", "Navaids on the route chart", OptionKind::kSwitch},
      {OptionId::kDataPath, "datapath", "Data path (disks #2 and #3)", OptionKind::kText},
      {OptionId::kUserPath, "userpath", "User waypoint file", OptionKind::kChoice},
      {OptionId::kOwner, "owner", "Owner name (LORAN report)", OptionKind::kText},
      {OptionId::kTextColour, "textcolor", "Text colour", OptionKind::kNumber},
      {OptionId::kValueColour, "valuecolor", "Value colour", OptionKind::kNumber},
      {OptionId::kBarTextColour, "bartextcolor", "Bar text colour", OptionKind::kNumber},
      {OptionId::kBarBackColour, "barbackcolor", "Bar background colour", OptionKind::kNumber},
      {OptionId::kBackColour, "backcolor", "Background colour", OptionKind::kNumber},
      {OptionId::kBorderColour, "bordercolor", "Border colour", OptionKind::kNumber},
  };
  return kOptions;
}

const Option* FindOption(std::string_view name) {
  std::string wanted = common::Upper(common::Trimmed(name));
  for (const Option& o : WorksheetOptions())
    if (common::Upper(o.name) == wanted) return &o;
  return nullptr;
}

std::string OptionValueText(const common::WorksheetState& ws, const Option& option) {
  switch (option.kind) {
    case OptionKind::kSwitch:
      if (option.id == OptionId::kOverlay) return ws.WsParam[param::kNoOverlay] > 0 ? "NO" : "YES";
      return common::Trimmed(*SwitchField(ws, option.id));
    case OptionKind::kText:
      return option.id == OptionId::kDataPath ? ws.DataPath : ws.OwnerName;
    case OptionKind::kNumber:
      return common::Trimmed(common::NumberText(*NumberField(ws, option.id)));
    case OptionKind::kChoice: {
      float value = *NumberField(ws, option.id);
      if (option.id == OptionId::kMonitor) return value < 3 ? "colour" : "monochrome";
      for (const Choice& c : Choices(option.id))
        if (c.value == value) return c.text;
      return common::Trimmed(common::NumberText(value));
    }
  }
  return "";
}

std::string OptionValueHelp(const Option& option) {
  switch (option.kind) {
    case OptionKind::kSwitch:
      return "yes|no";
    case OptionKind::kText:
      return option.id == OptionId::kDataPath ? "drive and path, as D: or D:\\NAV\\" : "text";
    case OptionKind::kNumber:
      if (IsColour(option.id)) return "0.." + std::to_string(ColourLimit(option.id));
      return std::to_string(static_cast<int>(kLeastSpacing)) + ".." +
             std::to_string(static_cast<int>(kMostSpacing));
    case OptionKind::kChoice:
      switch (option.id) {
        case OptionId::kAdapter:
          return "0..4, or text|cga|ega|hercules";
        case OptionId::kMonitor:
          return "colour|mono";
        case OptionId::kPrinter: {
          std::string codes;
          for (common::PrinterType type : common::kPrinterTypes)
            codes += (codes.empty() ? "" : "|") + common::PrinterCodeText(type);
          return codes + ", or none|dot|laser";
        }
        default:
          return "current|fixed";
      }
  }
  return "";
}

bool SetOption(common::WorksheetState& ws, const Option& option, std::string_view value,
               std::string& error) {
  std::string text = common::Upper(common::Trimmed(value));
  error =
      option.name + " takes " + OptionValueHelp(option) + ", not \"" + std::string(value) + "\"";
  switch (option.kind) {
    case OptionKind::kSwitch: {
      bool on;
      if (text == "YES" || text == "Y")
        on = true;
      else if (text == "NO" || text == "N")
        on = false;
      else
        return false;
      if (option.id == OptionId::kOverlay)
        ws.WsParam[param::kNoOverlay] = on ? 0 : 1;
      else
        *SwitchField(ws, option.id) = on ? kYes : kNo;
      return true;
    }
    case OptionKind::kText:
      if (option.id == OptionId::kDataPath) return NormaliseDataPath(value, ws.DataPath);
      if (common::Trimmed(value).size() > kLongestOwner) return false;
      ws.OwnerName = common::Trimmed(value);
      return true;
    case OptionKind::kNumber: {
      double number = 0;
      if (!ParseNumber(text, number)) return false;
      if (IsColour(option.id)) {
        if (number != std::floor(number) || number < 0 || number > ColourLimit(option.id))
          return false;
      } else if (number < kLeastSpacing || number > kMostSpacing) {
        return false;
      }
      *NumberField(ws, option.id) = static_cast<float>(number);
      return true;
    }
    case OptionKind::kChoice:
      for (const Choice& c : Choices(option.id))
        for (const std::string& name : c.names)
          if (name == text) {
            *NumberField(ws, option.id) = c.value;
            return true;
          }
      return false;
  }
  return false;
}

void StepOption(common::WorksheetState& ws, const Option& option) {
  if (option.kind == OptionKind::kSwitch) {
    std::string error;
    SetOption(ws, option, OptionValueText(ws, option) == "YES" ? "NO" : "YES", error);
    return;
  }
  if (option.kind != OptionKind::kChoice) return;
  const std::vector<Choice>& choices = Choices(option.id);
  float& field = *NumberField(ws, option.id);
  size_t current = choices.size() - 1;  // an unknown value steps to the first
  for (size_t i = 0; i < choices.size(); ++i)
    if (choices[i].value == field) current = i;
  if (option.id == OptionId::kMonitor) current = field < 3 ? 0 : 1;
  size_t next = (current + 1) % choices.size();
  // The second EGA number shows the same as the first: skipped.
  if (option.id == OptionId::kAdapter && choices[next].value == 3)
    next = (next + 1) % choices.size();
  field = choices[next].value;
}

void ApplyDefaultSettings(common::WorksheetState& ws) { common::ApplyDefaultSettings(ws); }

void RepairSettings(common::WorksheetState& ws) {
  for (std::string& s : ws.SelectOption)
    if (!IsSwitchText(s)) s = common::Trimmed(s) == "YES" ? kYes : kNo;
  if (!(ws.VorSpacing >= kLeastSpacing) || ws.VorSpacing > kMostSpacing)
    ws.VorSpacing = common::kDefaultSpacing;
  bool known = false;
  for (common::PrinterType type : common::kPrinterTypes)
    known = known || common::PrinterIs(ws, type);
  if (!known) ws.WsParam[param::kPrinterType] = common::PrinterCode(common::PrinterType::kNone);
}

}  // namespace worksheet
