#include "app/program_runner.h"
#include "loran/loran_run.h"

int main(int argc, char** argv) {
  app::ProgramInfo info{
      "vxazl",
      "The LORAN programmer: builds up to nine LORAN routes from the worksheet's\n"
      "points, keeps up to 40 named route sets in vxazl.dat and the serial options\n"
      "in vxazctrl.dat, and exports the points and routes to the Long Ranger over\n"
      "COM1 or COM2 (settings serial.com1 and serial.com2; X, or Alt-X with\n"
      "diagnostics on the printer). Started by the worksheet (vxrt); Esc or Alt-Q\n"
      "goes back.",
      ""};
  return app::RunProgram(argc, argv, info, [](app::Session& session) -> int {
    // Started by hand on a block with no points (none made yet, or the
    // worksheet's commands made none): say where the points come from.
    if (!session.from_worksheet && !loran::HasRoutePoints(session.block))
      session.notice(
          "the LORAN programmer, started by the worksheet (vxrt, then L); "
          "no points here");
    loran::LoranRun(session.machine, session.block).Run();
  });
}
