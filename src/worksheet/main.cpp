#include <cerrno>
#include <iostream>
#include <vector>

#include "app/host_edge.h"
#include "app/program_runner.h"
#include "worksheet/commands/commands.h"
#include "worksheet/commands/where_command.h"
#include "worksheet/run/worksheet_run.h"

namespace {

// A command prints to standard output: unless the flags choose a display,
// it runs headless, so it works in a pipe as well as in a terminal.
std::vector<std::string> WithCommandDisplay(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  std::string error;
  std::optional<app::CommandLine> cl = app::ParseCommandLine(argc, argv, error);
  if (cl && !cl->arguments.empty() && !cl->display && !cl->help)
    args.insert(args.begin() + 1, {"--display", "headless"});
  return args;
}

// A pipe or a device an import reads, read before the block's lock: its
// writer may take its time, and the block stays free for others meanwhile.
struct ReadAhead {
  std::optional<std::string> path;
  std::optional<std::string> bytes;
  int error = 0;
};

}  // namespace

int main(int argc, char** argv) {
  ReadAhead ahead;
  app::ProgramInfo info{
      "vxrt",
      "The worksheet: loads the navigation library, keeps the pilot's route and\n"
      "starts the route planner (vxaws) and the LORAN programmer (vxazl), taking\n"
      "their results back.",
      worksheet::CommandHelp(),
      /*saves_block_on_quit=*/true,
      /*offers_fresh_block=*/true,
      worksheet::CommandOnlyReads,
      [&ahead](const std::vector<std::string>& arguments) {
        ahead.path = worksheet::ImportedFile(arguments);
        // A plain file is read in its turn, after its size is checked.
        if (!ahead.path || !app::IsStreamHostFile(*ahead.path)) {
          ahead.path.reset();
          return;
        }
        errno = 0;
        ahead.bytes = app::ReadHostFile(*ahead.path);
        ahead.error = errno;
      }};
  std::vector<std::string> args = WithCommandDisplay(argc, argv);
  std::vector<char*> arg_pointers;
  for (std::string& a : args) arg_pointers.push_back(a.data());
  arg_pointers.push_back(nullptr);
  return app::RunProgram(
      static_cast<int>(args.size()), arg_pointers.data(), info, [&ahead](app::Session& session) {
        worksheet::WorksheetHost host{session.save_block,
                                      [&session](const std::string& program, std::string& error) {
                                        return app::RunSiblingModule(session, program, error);
                                      },
                                      session.settings.GetOr("brief.page", "kneeboard")};
        worksheet::WorksheetRun run(session.machine, session.block, host);
        if (session.command_line.arguments.empty()) return run.RunScreens();
        if (worksheet::IsWhereCommand(session.command_line.arguments)) {
          std::cout << worksheet::WhereText(session);
          return 0;
        }
        worksheet::HostFiles files{[&ahead](const std::string& path) -> std::optional<std::string> {
                                     if (ahead.path != path) return app::ReadHostFile(path);
                                     errno = ahead.error;
                                     return ahead.bytes;
                                   },
                                   app::WriteHostFile, app::HostFileSize};
        worksheet::CommandOutcome outcome =
            worksheet::RunCommand(run, session.command_line.arguments, files);
        std::cout << outcome.out << std::flush;
        std::cerr << outcome.err;
        return outcome.exit_code;
      });
}
