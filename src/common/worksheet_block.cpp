#include "common/worksheet_block.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

namespace common {

namespace {

constexpr std::string_view kMagic = "VXBLOCK\x1a";
constexpr uint16_t kVersion = 1;

// Text widths in the file: one length byte, then this many bytes.
constexpr size_t kIdentWidth = 3;
constexpr size_t kNameWidth = 12;
constexpr size_t kIntersectionWidth = 5;
constexpr size_t kRouteTextWidth = 32;
constexpr size_t kDataPathWidth = 64;
constexpr size_t kSelectOptionWidth = 8;
constexpr size_t kOwnerNameWidth = 40;
constexpr size_t kMarkWidth = 16;

class Encoder {
 public:
  void Text(const std::string& s, size_t width) {
    size_t n = std::min(s.size(), width);
    out_.push_back(static_cast<char>(n));
    out_.append(s, 0, n);
    out_.append(width - n, '\0');
  }
  void Single(const float& f) { U32(std::bit_cast<uint32_t>(f)); }
  void Int16(const int16_t& v) { U16(static_cast<uint16_t>(v)); }
  void U16(uint16_t v) {
    out_.push_back(static_cast<char>(v));
    out_.push_back(static_cast<char>(v >> 8));
  }
  void U32(uint32_t v) {
    U16(static_cast<uint16_t>(v));
    U16(static_cast<uint16_t>(v >> 16));
  }
  std::string& Bytes() { return out_; }

 private:
  std::string out_;
};

class Decoder {
 public:
  explicit Decoder(std::string_view in) : in_(in) {}
  void Text(std::string& s, size_t width) {
    if (!Have(width + 1)) return;
    size_t n = std::min<size_t>(static_cast<uint8_t>(in_[pos_]), width);
    s.assign(in_.substr(pos_ + 1, n));
    pos_ += width + 1;
  }
  void Single(float& f) { f = std::bit_cast<float>(U32()); }
  void Int16(int16_t& v) { v = static_cast<int16_t>(U16()); }
  uint16_t U16() {
    if (!Have(2)) return 0;
    uint16_t v = static_cast<uint16_t>(static_cast<uint8_t>(in_[pos_]) |
                                       static_cast<uint8_t>(in_[pos_ + 1]) << 8);
    pos_ += 2;
    return v;
  }
  uint32_t U32() {
    uint32_t low = U16();
    return low | static_cast<uint32_t>(U16()) << 16;
  }
  std::string_view Take(size_t n) {
    if (!Have(n)) return {};
    std::string_view s = in_.substr(pos_, n);
    pos_ += n;
    return s;
  }
  bool Short() const { return short_; }

 private:
  bool Have(size_t n) {
    if (pos_ + n > in_.size()) short_ = true;
    return !short_;
  }
  std::string_view in_;
  size_t pos_ = 0;
  bool short_ = false;
};

// The one list of fields, in their order, for both directions.
template <class Io, class State>
void Fields(Io& io, State& ws) {
  for (int n = 1; n <= library::kVorCount; ++n) io.Text(ws.VorIdent[n], kIdentWidth);
  for (int n = 1; n <= library::kWaypointCount; ++n) io.Text(ws.WptName[n], kNameWidth);
  for (int n = 1; n <= library::kUserWaypointCount; ++n) io.Text(ws.UserWptName[n], kNameWidth);
  for (int n = 1; n <= library::kIntersectionCount; ++n)
    io.Text(ws.IntersectionName[n], kIntersectionWidth);
  for (auto& p : ws.WsParam) io.Single(p);
  for (int r = 1; r <= WorksheetState::kRouteRows; ++r) io.Single(ws.RouteNavaid[r]);
  for (int r = 1; r <= WorksheetState::kRouteRows; ++r)
    for (int c = 1; c <= WorksheetState::kRouteColumns; ++c)
      io.Text(ws.RouteText[r][c], kRouteTextWidth);
  io.Text(ws.DataPath, kDataPathWidth);
  io.Single(ws.ColorText);
  io.Single(ws.ColorValue);
  io.Single(ws.ColorBarText);
  io.Single(ws.ColorBarBack);
  io.Single(ws.ColorBack);
  io.Single(ws.ColorBorder);
  io.Single(ws.MonitorKind);
  for (auto& s : ws.SelectOption) io.Text(s, kSelectOptionWidth);
  io.Single(ws.VorSpacing);
  for (int i = 1; i <= 3; ++i) io.Single(ws.LibraryCount[i]);
  io.Int16(ws.RouteCount);
  auto positions = [&io](auto& table, int count) {
    for (int n = 1; n <= count; ++n) {
      io.Single(table[n][0]);
      io.Single(table[n][1]);
    }
  };
  positions(ws.VorPos, library::kVorCount);
  positions(ws.WptPos, library::kWaypointCount);
  positions(ws.UserWptPos, library::kUserWaypointCount);
  positions(ws.IntersectionPos, library::kIntersectionCount);
  io.Text(ws.OwnerName, kOwnerNameWidth);
  io.Text(ws.WorksheetMark, kMarkWidth);
}

}  // namespace

std::string EncodeWorksheetBlock(const WorksheetState& state) {
  Encoder out;
  out.Bytes().append(kMagic);
  out.U16(kVersion);
  Fields(out, state);
  out.U32(static_cast<uint32_t>(state.WorksheetOwn.size()));
  out.Bytes().append(reinterpret_cast<const char*>(state.WorksheetOwn.data()),
                     state.WorksheetOwn.size());
  return std::move(out.Bytes());
}

std::unique_ptr<WorksheetState> DecodeWorksheetBlock(std::string_view bytes, std::string& error) {
  Decoder in(bytes);
  if (in.Take(kMagic.size()) != kMagic) {
    error = "not a worksheet block";
    return nullptr;
  }
  if (uint16_t version = in.U16(); version != kVersion) {
    error = "worksheet block version " + std::to_string(version) + " is not known";
    return nullptr;
  }
  auto state = std::make_unique<WorksheetState>();
  Fields(in, *state);
  uint32_t own = in.U32();
  std::string_view own_bytes = in.Take(own);
  if (in.Short()) {
    error = "worksheet block is cut short";
    return nullptr;
  }
  state->WorksheetOwn.assign(own_bytes.begin(), own_bytes.end());
  return state;
}

}  // namespace common
