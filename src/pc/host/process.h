#pragma once
#include <string>
#include <vector>

namespace pc::host {

// The folder of the running program, where its siblings live.
std::string OwnFolder();

// Replaces this process with a sibling program; returns only on failure,
// with a message.
void ExecSibling(const std::string& program, const std::vector<std::string>& args,
                 std::string& error);

// Runs a sibling program to its end; its exit code, or -1 with a message.
// discard_output: the sibling's standard output goes nowhere (its messages
// on standard error still show).
int RunSibling(const std::string& program, const std::vector<std::string>& args, std::string& error,
               bool discard_output = false);

}  // namespace pc::host
