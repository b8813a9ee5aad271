#include "write_airways.h"

#include "library/index_record.h"
#include "library/jet_line.h"
#include "library/library_files.h"
#include "library/victor_link_line.h"

namespace vx::nav {
namespace {

// The block end: a line of at most two characters.
constexpr std::string_view kEndLine = "";

class AirwayFileWriter {
 public:
  AirwayFileWriter(std::string_view index_name, std::string_view data_name)
      : index_name_(index_name), data_name_(data_name) {}

  // Starts the next VOR's entry at the current end of the data file.
  bool StartEntry(std::string& error) {
    const auto record = library::EncodeIndexRecord(static_cast<std::uint32_t>(data_.size() + 1));
    if (!record) {
      error = data_name_ + " is too large for its index";
      return false;
    }
    index_ += *record;
    return true;
  }

  void AddLine(std::string_view line) {
    data_ += line;
    data_ += library::kLineEnd;
  }

  void AppendTo(std::vector<OutputFile>& files) const {
    files.push_back({index_name_, index_});
    files.push_back({data_name_, data_});
  }

 private:
  std::string index_name_;
  std::string data_name_;
  std::string index_;
  std::string data_;
};

template <typename Paths>
const Paths* PathsOf(const std::map<int, Paths>& by_vor, int vor) {
  const auto it = by_vor.find(vor);
  return it == by_vor.end() ? nullptr : &it->second;
}

constexpr std::string_view kNotWritable = "a link holds a number the airway files cannot carry";

bool AddVictorBlock(const std::vector<VictorPath>* paths, const Numbering& numbering,
                    AirwayFileWriter& writer, AirwayWriteStats& stats, std::string& error) {
  for (const auto& path : paths ? *paths : std::vector<VictorPath>{}) {
    library::VictorLink link;
    link.vor_ = numbering.vor_number_[static_cast<std::size_t>(path.to_)];
    link.airway_ = path.airway_;
    link.mea_ = path.mea_feet_;
    for (int fix : path.fixes_) {
      const int number = numbering.intersection_number_[static_cast<std::size_t>(fix)];
      if (number == 0) {
        ++stats.unnumbered_fixes_;
      } else {
        link.intersections_.push_back(number);
      }
    }
    // Every part was made writable when it was linked or numbered.
    const auto line = library::EncodeVictorLinkLine(link);
    if (!line) {
      error = kNotWritable;
      return false;
    }
    writer.AddLine(*line);
    ++stats.victor_lines_;
  }
  writer.AddLine(kEndLine);
  return true;
}

bool AddJetLine(const std::vector<JetPath>* paths, const Numbering& numbering,
                AirwayFileWriter& writer, AirwayWriteStats& stats, std::string& error) {
  std::vector<library::JetLink> entries;
  for (const auto& path : paths ? *paths : std::vector<JetPath>{}) {
    entries.push_back({numbering.vor_number_[static_cast<std::size_t>(path.to_)], path.route_});
  }
  const auto line = library::EncodeJetLine(entries);
  if (!line) {
    error = kNotWritable;
    return false;
  }
  writer.AddLine(*line);
  stats.jet_entries_ += static_cast<int>(entries.size());
  return true;
}

}  // namespace

bool AirwayFiles(const LinkSet& links, const Numbering& numbering, std::vector<OutputFile>& files,
                 AirwayWriteStats& stats, std::string& error) {
  AirwayFileWriter victor(library::kVictorIndexFileName, library::kVictorDataFileName);
  AirwayFileWriter jet(library::kJetIndexFileName, library::kJetDataFileName);
  for (int vor : numbering.vor_slots_) {
    if (!victor.StartEntry(error) || !jet.StartEntry(error)) return false;
    const bool blank = vor == kBlankSlot;
    if (!AddVictorBlock(blank ? nullptr : PathsOf(links.victor_, vor), numbering, victor, stats,
                        error) ||
        !AddJetLine(blank ? nullptr : PathsOf(links.jet_, vor), numbering, jet, stats, error)) {
      return false;
    }
  }
  victor.AppendTo(files);
  jet.AppendTo(files);
  return true;
}

}  // namespace vx::nav
