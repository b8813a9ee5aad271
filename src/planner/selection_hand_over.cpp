#include "planner/planner_run.h"

namespace planner {

void PlannerRun::HandOverToSelectionList() {
  if (selection_list_hook_) selection_list_hook_();
}

}  // namespace planner
