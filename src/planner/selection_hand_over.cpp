#include "planner/planner_run.h"

namespace planner {

// Tests put their own hook in place to stop at the hand-over.
void PlannerRun::HandOverToSelectionList() {
  if (selection_list_hook_)
    selection_list_hook_();
  else
    RedrawSelectionScreen();
}

}  // namespace planner
