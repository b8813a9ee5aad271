// Whole-process time of a scripted start of vxaws to its first screen (the
// disk prompt) and out again with Alt-Q.
#include <benchmark/benchmark.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/worksheet_block.h"
#include "pc/host/host_file.h"

namespace {

void BM_VxawsScriptedStart(benchmark::State& state) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "vxbench-startup";
  std::filesystem::create_directories(dir);
  common::WorksheetState ws;
  ws.WorksheetMark = "VX";
  ws.DataPath = "D:";
  pc::host::WriteFileAtomically((dir / "worksheet.blk").string(), common::EncodeWorksheetBlock(ws));
  std::string command = "cd '" + dir.string() + "' && '" VX_BIN_DIR "/vxaws' --display headless " +
                        "--virtual-clock --no-chain --keys '{AltQ}' >/dev/null 2>&1";
  for (auto _ : state) {
    int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("vxaws failed");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_VxawsScriptedStart)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
