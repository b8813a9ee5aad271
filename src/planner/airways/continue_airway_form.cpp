#include <utility>

#include "planner/airways/airway_planner.h"

namespace planner {

AirwayOutcome AirwayPlanner::ContinueAirwayForm() {
  AirwayForm& form = airway_form_;
  const CandidateTable& cand = candidates_;
  screen_.Clear();
  screen_.PrintAt(12, 30, "One Moment Please");
  // The list after the airway route shows every switch off; the pilot's own
  // choice is kept for the worksheet.
  context_.SwitchKindsOffForThisRun();

  // Nearest first; equal distances keep their order.
  auto list_at = [&form](int i) -> int16_t& { return form.FormVorList[static_cast<size_t>(i)]; };
  auto dist_of = [&cand](int16_t index) { return cand.CandDist[static_cast<size_t>(index)]; };
  for (int i = 1; i <= form.FormVorCount - 1; ++i)
    for (int j = 1; j <= form.FormVorCount - i; ++j)
      if (dist_of(list_at(j)) > dist_of(list_at(j + 1))) std::swap(list_at(j), list_at(j + 1));

  float first = cand.CandNavaid[static_cast<size_t>(list_at(1))];
  float last = cand.CandNavaid[static_cast<size_t>(list_at(form.FormVorCount))];
  form.AddedVorCount = 0;
  if (form.StartVor < 1) form.StartVor = first;
  MakeSureVorListed(form.StartVor);
  if (form.MidpointVor >= 1) MakeSureVorListed(form.MidpointVor);
  if (form.LastVor < 1) form.LastVor = last;
  MakeSureVorListed(form.LastVor);
  return PlanAirwayRoute();
}

// A VOR named outside the corridor joins the candidate table with distance
// 0; the selection list takes it off again (AddedVorCount).
void AirwayPlanner::MakeSureVorListed(float vor) {
  AirwayForm& form = airway_form_;
  CandidateTable& cand = candidates_;
  int listed = form.FormVorCount;
  for (int i = 1; i <= listed; ++i)
    if (static_cast<float>(
            cand.CandNavaid[static_cast<size_t>(form.FormVorList[static_cast<size_t>(i)])]) == vor)
      return;
  auto v = static_cast<size_t>(vor);
  auto c = static_cast<size_t>(++cand.CandCount);
  cand.CandLat[c] = ws_.VorPos[v][0];
  cand.CandLon[c] = ws_.VorPos[v][1];
  cand.CandNavaid[c] = static_cast<int16_t>(vor);
  cand.CandIdent[c] = ws_.VorIdent[v];
  cand.CandDist[c] = 0;
  form.FormVorList[static_cast<size_t>(++form.FormVorCount)] = static_cast<int16_t>(c);
  ++form.AddedVorCount;
}

}  // namespace planner
