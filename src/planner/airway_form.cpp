#include "planner/planner_run.h"

namespace planner {

// The airway route entry form comes with the airway planner; until then V
// and J sound a beep after the disk prompt and the list comes back.
void PlannerRun::OpenAirwayForm() {
  screen_.Beep();
  RedrawSelectionScreen();
}

}  // namespace planner
