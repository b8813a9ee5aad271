#include "app/program_runner.h"
#include "planner/run/planner_run.h"

int main(int argc, char** argv) {
  app::ProgramInfo info{
      "vxaws",
      "The route planner: waypoints along the direct line, Victor and Jet airway\n"
      "routes, the route chart and the Victor planning chart. Started by the\n"
      "worksheet (vxrt); Alt-Q goes back to it at any key prompt.",
      ""};
  return app::RunProgram(argc, argv, info, [](app::Session& session) {
    planner::PlannerRun(session.machine, session.block).Run();
    // Run returns only when the block holds no route from the worksheet.
    if (!session.from_worksheet)
      session.closing_note =
          "the route planner, started by the worksheet: run vxrt and press W, I or V there";
    return 0;
  });
}
