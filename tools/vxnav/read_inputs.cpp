#include "read_inputs.h"

#include "merge_sources.h"
#include "nasr_input.h"
#include "read_nasr.h"
#include "read_ourairports.h"

namespace vx::nav {
namespace {

const char* NameOf(InputFormat format) {
  switch (format) {
    case InputFormat::kXPlane:
      return "X-Plane data";
    case InputFormat::kNasr:
      return "NASR subscription";
    case InputFormat::kOurAirports:
      return "OurAirports";
  }
  return "";
}

bool ReadOne(const std::filesystem::path& input, InputFormat format, std::ostream& progress,
             SourceData& data, ReadStats& stats, std::string& error, Workers& workers,
             ProgressLine* line) {
  switch (format) {
    case InputFormat::kXPlane:
      return ReadSources(input, progress, data, stats, error, workers, line);
    case InputFormat::kNasr:
      return ReadNasr(input, progress, data, stats, error, workers);
    case InputFormat::kOurAirports:
      return ReadOurAirports(input, progress, data, stats, error);
  }
  return false;
}

std::string Counts(const MergeCounts& c) {
  return std::to_string(c.vors_) + " VORs, " + std::to_string(c.ndbs_) + " NDBs, " +
         std::to_string(c.fixes_) + " fixes, " + std::to_string(c.airports_) + " airports, " +
         std::to_string(c.segments_) + " Victor and Jet segments";
}

}  // namespace

InputFormat FormatOf(const std::filesystem::path& input) {
  if (LooksLikeOurAirports(input)) return InputFormat::kOurAirports;
  if (NasrInput::LooksLikeNasr(input)) return InputFormat::kNasr;
  return InputFormat::kXPlane;
}

bool ReadInputs(const std::vector<std::filesystem::path>& inputs, std::ostream& progress,
                SourceData& data, ReadStats& stats, std::string& error, Workers& workers,
                ProgressLine* line) {
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const InputFormat format = FormatOf(inputs[i]);
    SourceData read;
    ReadStats read_stats;
    if (!ReadOne(inputs[i], format, progress, read, read_stats, error, workers, line)) return false;
    for (auto& file : read_stats.files_) stats.files_.push_back(std::move(file));
    stats.segments_without_ends_ += read_stats.segments_without_ends_;
    for (auto& end : read_stats.missing_ends_) stats.missing_ends_.push_back(std::move(end));
    std::string summary = inputs[i].string() + ": " + NameOf(format);
    if (i == 0) {
      const MergeCounts all{
          static_cast<int>(read.vors_.size()), static_cast<int>(read.ndbs_.size()),
          static_cast<int>(read.fixes_.size()), static_cast<int>(read.airports_.size()),
          static_cast<int>(read.segments_.size())};
      data = std::move(read);
      summary += ", gave " + Counts(all);
    } else {
      summary += ", added " + Counts(MergeInto(data, std::move(read)));
    }
    stats.inputs_.push_back(std::move(summary));
  }
  if (data.segments_.empty()) {
    stats.inputs_.push_back(
        "no input gives Victor or Jet airways: the airway files hold no links (give a NASR "
        "subscription or X-Plane data as another --input)");
  }
  return true;
}

}  // namespace vx::nav
