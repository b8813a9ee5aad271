#include "airway_fixture.h"

#include <cmath>
#include <cstring>

#include "common/chain.h"

namespace airway_testing {

namespace {

constexpr int kBase = 250;

char ByteOf(int value) {
  switch (value) {
    case 0:
      return static_cast<char>(250);
    case 10:
      return static_cast<char>(251);
    case 13:
      return static_cast<char>(252);
    case 26:
      return static_cast<char>(253);
    case 34:
      return static_cast<char>(254);
    case 44:
      return static_cast<char>(255);
    default:
      return static_cast<char>(value);
  }
}

constexpr const char* kCrLf = "\r\n";

}  // namespace

std::string PairBytes(int value) { return {ByteOf(value / kBase), ByteOf(value % kBase)}; }

std::string AirwayFiles::VictorLine(const VictorLink& link) {
  std::string line = PairBytes(link.vor) + PairBytes(link.airway) + PairBytes(link.mea);
  for (int x : link.intersections) line += PairBytes(x);
  return line;
}

std::string AirwayFiles::IndexRecord(float position) {
  uint32_t bits;
  std::memcpy(&bits, &position, sizeof bits);
  std::string record;
  for (int i = 0; i < 4; ++i) record += static_cast<char>((bits >> (8 * i)) & 0xFF);
  return record;
}

AirwayFiles& AirwayFiles::Victor(int vor, std::vector<VictorLink> links) {
  std::vector<std::string> lines;
  for (const VictorLink& link : links) lines.push_back(VictorLine(link));
  lines.emplace_back();
  victor_[vor] = lines;
  return *this;
}

AirwayFiles& AirwayFiles::VictorLines(int vor, std::vector<std::string> lines) {
  victor_[vor] = std::move(lines);
  return *this;
}

AirwayFiles& AirwayFiles::Jet(int vor, std::vector<JetLink> links) {
  std::string line;
  for (const JetLink& link : links) line += PairBytes(link.vor) + PairBytes(link.route);
  jet_[vor] = line;
  return *this;
}

AirwayFiles& AirwayFiles::JetLine(int vor, std::string line) {
  jet_[vor] = std::move(line);
  return *this;
}

void AirwayFiles::WriteTo(const testing_support::TempDir& dir) const {
  int highest = 0;
  if (!victor_.empty()) highest = std::max(highest, victor_.rbegin()->first);
  if (!jet_.empty()) highest = std::max(highest, jet_.rbegin()->first);
  std::string victor_index, victor_data, jet_index, jet_data;
  for (int vor = 1; vor <= highest; ++vor) {
    victor_index += IndexRecord(static_cast<float>(victor_data.size() + 1));
    auto block = victor_.find(vor);
    if (block == victor_.end()) {
      victor_data += kCrLf;
    } else {
      for (const std::string& line : block->second) victor_data += line + kCrLf;
    }
    jet_index += IndexRecord(static_cast<float>(jet_data.size() + 1));
    auto line = jet_.find(vor);
    jet_data += (line == jet_.end() ? std::string() : line->second) + kCrLf;
  }
  dir.Write("vxvarl.dat", victor_index);
  dir.Write("vxva.dat", victor_data);
  dir.Write("vxjarl.dat", jet_index);
  dir.Write("vxja.dat", jet_data);
}

AirwayTest::AirwayTest() {
  ws_->WorksheetMark = "VX";
  ws_->DataPath = "D:";
  machine_->dos().MapDrive('D', dir_.Str());
  dir_.Write("vxwrnd.dat", "");  // disk #2 in the drive
  ws_->WsParam[common::param::kDepartureRow] = 1;
  ws_->WsParam[common::param::kDestinationRow] = 2;
  for (std::string& option : ws_->SelectOption) option = "YES";
  run_ = std::make_unique<planner::PlannerRun>(*machine_, *ws_);
}

void AirwayTest::AddVor(int n, const std::string& ident, float lat, float lon) {
  ws_->VorIdent[static_cast<size_t>(n)] = ident;
  ws_->VorPos[static_cast<size_t>(n)] = {lat, lon};
  ws_->LibraryCount[1] = std::max(ws_->LibraryCount[1], static_cast<float>(n));
}

void AirwayTest::SetDeparture(float navaid, const std::string& name, float lat, float lon) {
  ws_->RouteNavaid[1] = navaid;
  ws_->RouteText[1][1] = name;
  ws_->WsParam[common::param::kDepartureLat] = lat;
  ws_->WsParam[common::param::kDepartureLon] = lon;
}

void AirwayTest::SetDestination(float navaid, const std::string& name, float lat, float lon) {
  ws_->RouteNavaid[2] = navaid;
  ws_->RouteText[2][1] = name;
  ws_->WsParam[common::param::kDestinationLat] = lat;
  ws_->WsParam[common::param::kDestinationLon] = lon;
}

void AirwayTest::AddCandidate(int navaid, const std::string& ident, int dist) {
  planner::CandidateTable& cand = run_->selection().candidates();
  auto c = static_cast<size_t>(++cand.CandCount);
  cand.CandNavaid[c] = static_cast<int16_t>(navaid);
  cand.CandIdent[c] = ident;
  cand.CandDist[c] = static_cast<int16_t>(dist);
  if (navaid >= 1 && navaid <= common::library::kVorCount) {
    cand.CandLat[c] = ws_->VorPos[static_cast<size_t>(navaid)][0];
    cand.CandLon[c] = ws_->VorPos[static_cast<size_t>(navaid)][1];
  }
}

void AirwayTest::Keys(const std::string& script) {
  machine_->keyboard().SetScript(pc::KeyScript(script));
}

std::vector<float> AirwayTest::Planned() {
  const planner::PlannedRoute& plan = run_->context().plan();
  return std::vector<float>(plan.PlanNavaid.begin() + 1,
                            plan.PlanNavaid.begin() + 1 + plan.PlanCount);
}

std::vector<int> AirwayTest::ToneFrequencies() const {
  std::vector<int> out;
  for (const pc::Speaker::Tone& tone : machine_->speaker().Tones())
    out.push_back(static_cast<int>(std::lround(1190000.0 / tone.divisor)));
  return out;
}

}  // namespace airway_testing
