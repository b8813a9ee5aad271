#pragma once
// Whole-process runs for the vxnav benchmarks: a command's wall and CPU
// time and peak memory, and the medians of several runs.

#include <string>
#include <vector>

namespace vx::nav::bench {

struct Sample {
  double wall = 0;
  double cpu = 0;
  long peak_kib = 0;
};

// Runs the command with its standard output thrown away; false when it
// cannot be started or fails.
bool Run(const std::vector<std::string>& command, Sample& sample);

double Median(std::vector<double> values);
std::vector<double> Column(const std::vector<Sample>& samples, double Sample::*field);
std::vector<double> PeakColumn(const std::vector<Sample>& samples);
// a[i] / b[i], for runs made in turn.
std::vector<double> Ratios(const std::vector<Sample>& a, const std::vector<Sample>& b,
                           double Sample::*field);

}  // namespace vx::nav::bench
