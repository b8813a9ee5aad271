// Stands in for vxaws when the worksheet's chaining is tested from end to
// end: in automatic mode it hands back the departure, BTG (1504) and the
// destination, as the planner would; any other request goes back untouched.
#include "app/program_runner.h"
#include "common/basic_format.h"
#include "common/chain.h"

int main(int argc, char** argv) {
  app::ProgramInfo info{"vxaws", "A stand-in for the route planner, for tests.", ""};
  return app::RunProgram(argc, argv, info, [](app::Session& session) -> int {
    common::WorksheetState& ws = session.block;
    bool automatic = ws.WsParam[5] == 0 && ws.WsParam[20] == 0 && ws.WsParam[100] == 0 &&
                     ws.WorksheetMark.size() >= 2;
    if (automatic) {
      auto row = [&](int param) {
        return static_cast<size_t>(common::RoundHalfEven(ws.WsParam[param]));
      };
      ws.WsParam[100] = 3;
      ws.WsParam[101] = ws.RouteNavaid[row(9)];
      ws.WsParam[102] = 1504;
      ws.WsParam[103] = ws.RouteNavaid[row(10)];
    }
    throw common::ChainRequest{"vxrt"};
  });
}
