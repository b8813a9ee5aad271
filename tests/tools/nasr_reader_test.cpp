// A small NASR subscription in the published layout: what each file gives
// the library, and the input that is refused.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "import.h"
#include "import_output.h"
#include "library/data_cycle.h"
#include "library/record_slice.h"
#include "library/vor_name_record.h"
#include "nasr_fixture.h"
#include "nasr_headers.h"
#include "nasr_layout.h"
#include "options.h"

namespace vx::nav {
namespace {

using testing::ImportOutput;
using testing::ScratchFolder;

Options OptionsFor(const std::vector<std::filesystem::path>& inputs,
                   const std::filesystem::path& output) {
  const auto parsed =
      ParseOptions({"--input", "x", "--output", output.string(), "--box", testing::kSmallNasrBox});
  Options options = *parsed.options_;
  options.inputs_ = inputs;
  return options;
}

bool Import(const std::vector<std::filesystem::path>& inputs, const std::filesystem::path& output,
            std::string& error, ImportReport* report_out = nullptr) {
  ImportReport report;
  std::ostringstream progress;
  const bool done = RunImport(OptionsFor(inputs, output), progress, report, error);
  if (report_out) *report_out = report;
  return done;
}

const library::WaypointRecord* FindWaypoint(const ImportOutput& out, const std::string& ident) {
  static library::WaypointRecord found;
  for (long i = 1; i <= out.WaypointCount(); ++i) {
    found = out.Waypoint(i);
    if (found.full_ident_.substr(0, ident.size()) == ident &&
        found.full_ident_.find_first_not_of(' ', ident.size()) == std::string::npos) {
      return &found;
    }
  }
  return nullptr;
}

TEST(NasrReader, EachFileGivesTheLibraryWhatItsColumnsSay) {
  const ScratchFolder input("in");
  const ScratchFolder output("out");
  testing::WriteSmallNasr(input.Path());
  std::string error;
  ImportReport report;
  ASSERT_TRUE(Import({input.Path()}, output.Path(), error, &report)) << error;
  const ImportOutput out(output.Path());

  // VORs: VORTAC and VOR/DME with DME, a VOR with a TACAN beside it too;
  // the city and state as NASR gives them. TACAN, VOT, a shut-down DME are
  // no VORs.
  ASSERT_EQ(out.VorCount(), 4);
  const auto sea = out.Vor(out.VorNumber("SEA"));
  EXPECT_EQ(sea.frequency_, "116.80");
  EXPECT_TRUE(sea.has_dme_);
  EXPECT_TRUE(out.Vor(out.VorNumber("ELN")).has_dme_);
  EXPECT_NEAR(sea.latitude_, 47.43538889, 1e-5);
  EXPECT_NEAR(sea.longitude_, 122.30961111, 1e-5);  // west positive
  const auto names = library::DecodeVorNameRecord(library::RecordSlice(
      out.File("vxvnrnd.dat"), library::kVorNameRecordSize, out.VorNumber("PAE")));
  EXPECT_EQ(names.name_.substr(0, 6), "PAINE ");  // the kind is the DME flag's to say
  EXPECT_EQ(names.city_.substr(0, 7), "EVERETT");
  EXPECT_EQ(names.state_, "WA");

  // Airports under their ICAO identifier where they have one; the closed
  // one left out; a heliport last of the airports.
  const auto* ksea = FindWaypoint(out, "KSEA");
  ASSERT_NE(ksea, nullptr);
  EXPECT_EQ(ksea->ident_, "SEA");
  EXPECT_EQ(ksea->name_, "SEATTLE- SEA");
  EXPECT_EQ(ksea->city_.substr(0, 8), "SEATTLE ");
  EXPECT_EQ(ksea->state_, "WA");
  EXPECT_NE(FindWaypoint(out, "S43"), nullptr);
  EXPECT_EQ(FindWaypoint(out, "W99"), nullptr);
  EXPECT_EQ(out.Waypoint(1).full_ident_.substr(0, 4), "KSEA");  // the longest runway first
  EXPECT_EQ(out.Waypoint(3).full_ident_.substr(0, 4), "0WA7");

  // The NDB in Washington, not the one in Georgia of the same identifier.
  const auto* ndb = FindWaypoint(out, "AA");
  ASSERT_NE(ndb, nullptr);
  EXPECT_EQ(ndb->frequency_.substr(0, 3), "365");
  EXPECT_EQ(ndb->state_, "WA");

  // V27 OLM - KRIEG - (NDB AA) - SEA at the higher MEA of either way; V4
  // ends at its gap; J70 SEA - ELN; the T route is not imported; V495 goes
  // from PAE over the border to SEA.
  EXPECT_EQ(out.DescribeVictor("OLM"), std::vector<std::string>{"SEA V27 5000 KRIEG"});
  EXPECT_EQ(out.DescribeVictor("ELN"), std::vector<std::string>{});
  EXPECT_EQ(out.DescribeJet("SEA"), std::vector<std::string>{"ELN J70"});
  EXPECT_EQ(out.DescribeVictor("PAE"), std::vector<std::string>{"SEA V495 6000"});
  EXPECT_EQ(report.unresolved_segments_, 0);
  EXPECT_EQ(report.read_.segments_without_ends_, 0);

  const auto cycle = library::DecodeDataCycle(out.File("vxcycle.txt"));
  ASSERT_TRUE(cycle);
  EXPECT_EQ(cycle->cycle_, "2026.08");  // EFF_DATE 2026/08/06
  ASSERT_EQ(cycle->sources_.size(), 4U);
  EXPECT_EQ(cycle->sources_[3].path_, "APT_BASE.csv");
}

TEST(NasrReader, ColumnsAreFoundByNameWhereverTheyStand) {
  const ScratchFolder input("in");
  const ScratchFolder moved("moved");
  const ScratchFolder output("out");
  const ScratchFolder moved_output("moved-out");
  testing::WriteSmallNasr(input.Path());
  // NAV_BASE with its first column last and a column the FAA might add.
  std::string header(testing::kNavBaseHeader);
  const auto first = header.find(',');
  header = header.substr(first + 1) + "," + header.substr(0, first) + ",\"NEW_COLUMN\"";
  testing::WriteSmallNasr(moved.Path(), header);
  std::string error;
  ASSERT_TRUE(Import({input.Path()}, output.Path(), error)) << error;
  ASSERT_TRUE(Import({moved.Path()}, moved_output.Path(), error)) << error;
  EXPECT_EQ(testing::AllFiles(moved_output.Path()), testing::AllFiles(output.Path()));
}

// Cuts a file short right after the first place the marker stands.
void CutAfter(const std::filesystem::path& path, const std::string& marker) {
  const std::string text = ImportOutput::ReadFile(path);
  const auto at = text.find(marker);
  ASSERT_NE(at, std::string::npos) << marker;
  std::filesystem::resize_file(path, at + marker.size());
}

void Replace(const std::filesystem::path& path, const std::string& from, const std::string& to) {
  std::string text = ImportOutput::ReadFile(path);
  const auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
  std::ofstream(path, std::ios::binary) << text;
}

TEST(NasrReader, BadInputIsRefusedWithFileLineAndCauseAndTheOldLibraryStays) {
  const struct {
    const char* what;
    std::function<void(const std::filesystem::path&)> spoil;
    std::vector<std::string> says;
  } cases[] = {
      {"a header without a needed column",
       [](const auto& in) { Replace(in / "NAV_BASE.csv", "\"FREQ\",", "\"FREQUENCY\","); },
       {"NAV_BASE.csv", "line 1", "no column FREQ"}},
      {"a file cut short in a row",
       [](const auto& in) { CutAfter(in / "FIX_BASE.csv", "\"AAALL\",\"K6\","); },
       {"FIX_BASE.csv", "line 4", "fields where the header has 26", "cut short"}},
      {"a file cut short in a quoted field",
       [](const auto& in) { CutAfter(in / "APT_BASE.csv", "\"GONE"); },
       {"APT_BASE.csv", "line 5", "quoted field", "cut short"}},
      {"a position that does not parse",
       [](const auto& in) { Replace(in / "FIX_BASE.csv", "47.20000000", "47.2O000000"); },
       {"FIX_BASE.csv", "line 2", "LAT_DECIMAL \"47.2O000000\" is not a latitude"}},
      {"a longitude out of range",
       [](const auto& in) { Replace(in / "NAV_BASE.csv", "-122.30961111", "-222.30961111"); },
       {"NAV_BASE.csv", "line 2", "LONG_DECIMAL"}},
      {"an MEA that is no number",
       [](const auto& in) { Replace(in / "AWY_SEG_ALT.csv", ",4000,", ",4OOO,"); },
       {"AWY_SEG_ALT.csv", "line 2", "MIN_ENROUTE_ALT"}},
      {"an effective date that is no date",
       [](const auto& in) { Replace(in / "NAV_BASE.csv", "\"2026/08/06\"", "\"06-AUG-26\""); },
       {"NAV_BASE.csv", "EFF_DATE \"06-AUG-26\""}},
      {"a file left out",
       [](const auto& in) { std::filesystem::remove(in / "AWY_SEG_ALT.csv"); },
       {"no AWY_SEG_ALT.csv"}},
      {"a record that runs on and on",
       [](const auto& in) {
         Replace(in / "APT_BASE.csv", "HARVEY FLD", "HARVEY" + std::string(70000, 'X'));
       },
       {"APT_BASE.csv", "line 3", "runs on past 65536 bytes"}},
      {"a header alone",
       [](const auto& in) {
         std::ofstream(in / "FIX_BASE.csv", std::ios::binary) << testing::kFixBaseHeader << "\r\n";
       },
       {"FIX_BASE.csv", "no rows", "cut short"}},
  };
  for (const auto& c : cases) {
    const ScratchFolder input("in");
    const ScratchFolder output("out");
    testing::WriteSmallNasr(input.Path());
    c.spoil(input.Path());
    std::ofstream(output.Path() / "vxvrnd.dat") << "the old library";
    std::string error;
    EXPECT_FALSE(Import({input.Path()}, output.Path(), error)) << c.what;
    for (const auto& part : c.says) {
      EXPECT_NE(error.find(part), std::string::npos) << c.what << ": " << error;
    }
    EXPECT_NE(error.find("nothing written"), std::string::npos) << c.what;
    EXPECT_EQ(ImportOutput::ReadFile(output.Path() / "vxvrnd.dat"), "the old library") << c.what;
    EXPECT_FALSE(std::filesystem::exists(output.Path() / "vxcycle.txt")) << c.what;
  }
}

TEST(NasrReader, AZipThatIsNoSubscriptionOrIsDamagedIsRefused) {
  const ScratchFolder work("work");
  const ScratchFolder csv("csv");
  testing::WriteSmallNasr(csv.Path());
  const auto zip = work.Path() / "28DaySubscription_Effective_2026-08-06.zip";
  testing::WriteSubscriptionZip(csv.Path(), zip);
  const std::string whole = ImportOutput::ReadFile(zip);

  const auto try_zip = [&](const std::string& bytes, const char* what) {
    std::ofstream(zip, std::ios::binary | std::ios::trunc) << bytes;
    const ScratchFolder output("out");
    std::string error;
    EXPECT_FALSE(Import({zip}, output.Path(), error)) << what;
    EXPECT_NE(error.find(zip.string()), std::string::npos) << what << ": " << error;
    EXPECT_FALSE(std::filesystem::exists(output.Path() / "vxvrnd.dat")) << what;
    return error;
  };
  EXPECT_NE(try_zip("PK\3\4 not really", "not a ZIP").find("not a readable ZIP"),
            std::string::npos);
  EXPECT_NE(try_zip(whole.substr(0, whole.size() / 2), "cut short").find("ZIP"), std::string::npos);
  // A byte of the compressed CSV files changed: the checksum tells.
  std::string damaged = whole;
  damaged[damaged.size() / 3] = static_cast<char>(damaged[damaged.size() / 3] ^ 0x55);
  try_zip(damaged, "damaged");

  // A ZIP of something else.
  const ScratchFolder other("other");
  std::ofstream(other.Path() / "notes.txt") << "not navigation data\n";
  testing::WriteSubscriptionZip(other.Path(), zip);
  const ScratchFolder output("out");
  std::string error;
  EXPECT_FALSE(Import({zip}, output.Path(), error));
  EXPECT_NE(error.find("not a NASR subscription"), std::string::npos) << error;
}

}  // namespace
}  // namespace vx::nav
