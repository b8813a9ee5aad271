#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/chain.h"
#include "common/worksheet_state.h"
#include "pc/machine.h"
#include "planner/run/planner_run.h"
#include "support/test_machine.h"

namespace airway_testing {

// Two bytes of a pair number as the airway files hold them.
std::string PairBytes(int value);

struct VictorLink {
  int vor = 0;
  int airway = 0;
  int mea = 0;
  std::vector<int> intersections;
};

struct JetLink {
  int vor = 0;
  int route = 0;
};

// Hand-made airway files: every VOR from 1 to the highest one named gets a
// block (an empty one when it has no links) and a Jet line.
class AirwayFiles {
 public:
  AirwayFiles& Victor(int vor, std::vector<VictorLink> links);
  AirwayFiles& Jet(int vor, std::vector<JetLink> links);
  // A raw block (link lines without CR LF; the end line is not added).
  AirwayFiles& VictorLines(int vor, std::vector<std::string> lines);
  AirwayFiles& JetLine(int vor, std::string line);
  void WriteTo(const testing_support::TempDir& dir) const;

  static std::string VictorLine(const VictorLink& link);
  static std::string IndexRecord(float position);

 private:
  std::map<int, std::vector<std::string>> victor_;  // lines, end line included
  std::map<int, std::string> jet_;
};

// A planner run on a headless machine with the data disk in drive D:, a
// departure in worksheet row 1 and a destination in row 2.
class AirwayTest : public ::testing::Test {
 protected:
  AirwayTest();

  void AddVor(int n, const std::string& ident, float lat, float lon);
  void SetDeparture(float navaid, const std::string& name, float lat, float lon);
  void SetDestination(float navaid, const std::string& name, float lat, float lon);
  // A corridor candidate at distance dist from the departure.
  void AddCandidate(int navaid, const std::string& ident, int dist);
  void Keys(const std::string& script);

  // The planned route's library numbers, entries 1..PlanCount.
  std::vector<float> Planned();
  std::vector<int> ToneFrequencies() const;
  // An outcome of the airway planner, which the selection list would be
  // shown again for.
  planner::AirwayOutcome Listed(planner::AirwayOutcome outcome) {
    ++list_shown_;
    return outcome;
  }
  // Runs something that may chain; the program chained to, or "".
  template <typename F>
  std::string Chained(F&& body) {
    try {
      body();
    } catch (const common::ChainRequest& chain) {
      return chain.program;
    }
    return "";
  }

  testing_support::TempDir dir_;
  std::unique_ptr<pc::Machine> machine_ = testing_support::MakeMachine();
  std::unique_ptr<common::WorksheetState> ws_ = std::make_unique<common::WorksheetState>();
  std::unique_ptr<planner::PlannerRun> run_;
  int list_shown_ = 0;
};

}  // namespace airway_testing
