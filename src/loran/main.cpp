#include "app/program_runner.h"
#include "loran/loran_run.h"

int main(int argc, char** argv) {
  app::ProgramInfo info{
      "vxazl",
      "The LORAN programmer: builds up to nine LORAN routes from the worksheet's\n"
      "points, keeps up to 40 named route sets in vxazl.dat and the serial options\n"
      "in vxazctrl.dat. Started by the worksheet (vxrt); Esc or Alt-Q goes back.",
      ""};
  return app::RunProgram(argc, argv, info, [](app::Session& session) -> int {
    loran::LoranRun(session.machine, session.block).Run();
  });
}
