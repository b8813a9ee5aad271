// The airway planner on the bundled US library: Buffalo to Providence.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "airway_fixture.h"
#include "common/basic_format.h"
#include "library/index_record.h"
#include "library/intersection_record.h"
#include "library/jet_line.h"
#include "library/record_slice.h"
#include "library/victor_link_line.h"
#include "library/vor_record.h"
#include "library/waypoint_record.h"
#include "planner/distance.h"

namespace {

namespace lib = vx::library;

std::string ReadData(const std::string& name) {
  std::ifstream in(std::string(VX_DATA_DIR) + "/" + name, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The links as the importer's own codecs read them back.
std::vector<lib::VictorLink> VictorLinksOf(int vor) {
  std::string data = ReadData("vxva.dat");
  auto p =
      static_cast<size_t>(lib::DecodeIndexRecord(lib::RecordSlice(ReadData("vxvarl.dat"), 4, vor)));
  std::vector<lib::VictorLink> out;
  for (size_t at = p - 1;;) {
    size_t end = data.find("\r\n", at);
    std::string_view line(data.data() + at, end - at);
    if (lib::IsVictorBlockEnd(line)) return out;
    out.push_back(lib::DecodeVictorLinkLine(line));
    at = end + 2;
  }
}

std::vector<lib::JetLink> JetLinksOf(int vor) {
  std::string data = ReadData("vxja.dat");
  auto p =
      static_cast<size_t>(lib::DecodeIndexRecord(lib::RecordSlice(ReadData("vxjarl.dat"), 4, vor)));
  return lib::DecodeJetLine(
      std::string_view(data).substr(p - 1, data.find("\r\n", p - 1) - (p - 1)));
}

bool IsVor(float n) { return n >= 1 && n <= common::library::kVorCount; }
bool IsIntersection(float n) { return n > 6000 && n < 10000; }

class AirwayUsLibraryTest : public airway_testing::AirwayTest {
 protected:
  AirwayUsLibraryTest() {
    machine_->dos().MapDrive('D', VX_DATA_DIR);
    std::string vors = ReadData("vxvrnd.dat");
    long vor_count = lib::RecordCount(vors, lib::kVorRecordSize);
    for (long n = 1; n <= vor_count; ++n) {
      lib::VorRecord vor = lib::DecodeVorRecord(lib::RecordSlice(vors, lib::kVorRecordSize, n));
      ws_->VorIdent[static_cast<size_t>(n)] = vor.ident_;
      ws_->VorPos[static_cast<size_t>(n)] = {vor.latitude_, vor.longitude_};
    }
    ws_->LibraryCount[1] = static_cast<float>(vor_count);
    std::string fixes = ReadData("vxirnd.dat");
    for (long n = 1; n <= lib::RecordCount(fixes, lib::kIntersectionRecordSize); ++n) {
      lib::IntersectionRecord x =
          lib::DecodeIntersectionRecord(lib::RecordSlice(fixes, lib::kIntersectionRecordSize, n));
      ws_->IntersectionName[static_cast<size_t>(n)] = x.name_;
      ws_->IntersectionPos[static_cast<size_t>(n)] = {x.latitude_, x.longitude_};
    }
    std::string waypoints = ReadData("vxwrnd.dat");
    for (long n = 1; n <= lib::RecordCount(waypoints, lib::kWaypointRecordSize); ++n) {
      lib::WaypointRecord w =
          lib::DecodeWaypointRecord(lib::RecordSlice(waypoints, lib::kWaypointRecordSize, n));
      auto navaid = static_cast<float>(1500 + n);
      if (w.full_ident_.starts_with("KBUF "))
        SetDeparture(navaid, "KBUF", w.latitude_, w.longitude_);
      if (w.full_ident_.starts_with("KPVD "))
        SetDestination(navaid, "KPVD", w.latitude_, w.longitude_);
    }
    // The corridor: the VORs with a detour of at most 3 %.
    float lat1 = ws_->WsParam[30], lon1 = ws_->WsParam[31];
    float lat2 = ws_->WsParam[32], lon2 = ws_->WsParam[33];
    float direct = planner::FlatDistance(lat1, lon1, lat2, lon2);
    for (long n = 1; n <= vor_count; ++n) {
      auto [lat, lon] = ws_->VorPos[static_cast<size_t>(n)];
      float d1 = planner::FlatDistance(lat1, lon1, lat, lon);
      if (d1 + planner::FlatDistance(lat, lon, lat2, lon2) > 1.03f * direct) continue;
      int dist = static_cast<int>(common::RoundHalfEven(d1));
      AddCandidate(static_cast<int>(n), ws_->VorIdent[static_cast<size_t>(n)], dist);
      if (nearest_ == 0 || dist < nearest_dist_)
        nearest_ = static_cast<int>(n), nearest_dist_ = dist;
      if (farthest_ == 0 || dist > farthest_dist_)
        farthest_ = static_cast<int>(n), farthest_dist_ = dist;
    }
  }
  int Vor(const std::string& ident) {
    for (int n = 1; n <= 1500; ++n)
      if (ws_->VorIdent[static_cast<size_t>(n)] == ident) return n;
    return 0;
  }
  std::vector<float> VorsOf(const std::vector<float>& route) {
    std::vector<float> out;
    for (float n : route)
      if (IsVor(n)) out.push_back(n);
    return out;
  }

  int nearest_ = 0, nearest_dist_ = 0, farthest_ = 0, farthest_dist_ = 0;
};

TEST_F(AirwayUsLibraryTest, JetWithEveryFieldEmptyFollowsJetRoutesToTheFarthestVor) {
  ASSERT_GT(ws_->RouteNavaid[1], 1500);
  ASSERT_GT(ws_->RouteNavaid[2], 1500);
  ASSERT_GE(run_->selection().candidates().CandCount, 4);
  Keys("C");
  Listed(run_->airways().RunAirwayForm(1));
  std::vector<float> route = Planned();
  ASSERT_GE(route.size(), 5u);
  EXPECT_EQ(route.front(), ws_->RouteNavaid[1]);
  EXPECT_EQ(route[1], nearest_);
  EXPECT_EQ(route[route.size() - 2], farthest_);
  EXPECT_EQ(route.back(), ws_->RouteNavaid[2]);
  for (size_t i = 1; i + 2 < route.size(); ++i) {
    std::vector<lib::JetLink> links = JetLinksOf(static_cast<int>(route[i]));
    bool linked = std::any_of(links.begin(), links.begin() + std::min<size_t>(12, links.size()),
                              [&](const lib::JetLink& l) { return l.vor_ == route[i + 1]; });
    EXPECT_TRUE(linked) << ws_->VorIdent[static_cast<size_t>(route[i])] << " to "
                        << ws_->VorIdent[static_cast<size_t>(route[i + 1])];
  }
  EXPECT_TRUE(ToneFrequencies().empty());  // no backtracking needed
}

TEST_F(AirwayUsLibraryTest, VictorWithIntersectionsNamesEveryFixOfEachAirwayInOrder) {
  Keys("C");
  Listed(run_->airways().RunAirwayForm(0));
  std::vector<float> route = Planned();
  const planner::PlannedRoute& plan = run_->context().plan();
  ASSERT_GE(route.size(), 5u);
  EXPECT_EQ(route[1], nearest_);
  EXPECT_EQ(route[route.size() - 2], farthest_);  // no intersection before the destination
  EXPECT_EQ(route.back(), ws_->RouteNavaid[2]);
  size_t intersections = 0;
  for (size_t i = 1; i + 2 < route.size();) {
    size_t next = i + 1;
    while (IsIntersection(route[next])) ++next;
    std::vector<lib::VictorLink> links = VictorLinksOf(static_cast<int>(route[i]));
    auto link = std::find_if(links.begin(), links.end(),
                             [&](const lib::VictorLink& l) { return l.vor_ == route[next]; });
    ASSERT_NE(link, links.end()) << ws_->VorIdent[static_cast<size_t>(route[i])];
    std::vector<float> expected,
        got(route.begin() + static_cast<long>(i) + 1, route.begin() + static_cast<long>(next));
    for (int x : link->intersections_) expected.push_back(static_cast<float>(6000 + x));
    EXPECT_EQ(got, expected) << ws_->VorIdent[static_cast<size_t>(route[i])];
    for (size_t e = i + 1; e < next; ++e)
      EXPECT_EQ(plan.PlanIdent[e + 1], ws_->IntersectionName[static_cast<size_t>(route[e] - 6000)]);
    intersections += next - i - 1;
    i = next;
  }
  EXPECT_GT(intersections, 5u);

  // Switched off, the same VORs without the fixes.
  std::vector<float> vors = VorsOf(route);
  Keys("IC");
  Listed(run_->airways().RunAirwayForm(0));
  EXPECT_EQ(VorsOf(Planned()), vors);
  EXPECT_EQ(Planned().size(), vors.size() + 2);
}

TEST_F(AirwayUsLibraryTest, AJetRouteStraightFromStartToLast) {
  int alb = Vor("ALB"), bos = Vor("BOS");
  ASSERT_NE(alb, 0);
  ASSERT_NE(bos, 0);
  Keys("SalbLbosC");
  Listed(run_->airways().RunAirwayForm(1));
  EXPECT_EQ(Planned(), (std::vector<float>{ws_->RouteNavaid[1], static_cast<float>(alb),
                                           static_cast<float>(bos), ws_->RouteNavaid[2]}));
}

}  // namespace
