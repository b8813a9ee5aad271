// OurAirports' open data as vxnav reads it, alone and added to a NASR
// subscription. The fixture rows are in the layout OurAirports publishes.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "import.h"
#include "import_output.h"
#include "nasr_fixture.h"
#include "options.h"

namespace vx::nav {
namespace {

using testing::ImportOutput;
using testing::ScratchFolder;

// Seattle and Vancouver.
constexpr const char* kBox = "46,49.5,123.5,120";

constexpr const char* kAirports =
    R"("id","ident","type","name","latitude_deg","longitude_deg","elevation_ft","continent",)"
    R"("iso_country","iso_region","municipality","scheduled_service","icao_code","iata_code",)"
    R"("gps_code","local_code","home_link","wikipedia_link","keywords")"
    "\n"
    R"(3875,"KSEA","large_airport","Seattle Tacoma International Airport",47.449162,-122.311134,)"
    R"(432,"NA","US","US-WA","Seattle","yes","KSEA","SEA","KSEA","SEA",)"
    R"("https://www.portseattle.org/sea-tac","https://en.wikipedia.org/wiki/Seattle%E2%80%93Tacoma_International_Airport","SeaTac")"
    "\n"
    R"(1841,"CYVR","large_airport","Vancouver International Airport",49.193901,-123.183998,14,)"
    R"("NA","CA","CA-BC","Vancouver","yes","CYVR","YVR","CYVR",,,,"YVR, Sea Island")"
    "\n"
    R"(20788,"S43","small_airport","Harvey Field",47.908100,-122.104301,22,"NA","US","US-WA",)"
    R"("Snohomish","no",,,"S43","S43",,,)"
    "\n"
    R"(331556,"US-0813","closed","Old Boeing Strip",47.53,-122.30,20,"NA","US","US-WA",)"
    R"("Seattle","no",,,,,,,)"
    "\n";

constexpr const char* kRunways =
    R"("id","airport_ref","airport_ident","length_ft","width_ft","surface","lighted","closed",)"
    R"("le_ident","le_latitude_deg","le_longitude_deg","le_elevation_ft","le_heading_degT",)"
    R"("le_displaced_threshold_ft","he_ident","he_latitude_deg","he_longitude_deg",)"
    R"("he_elevation_ft","he_heading_degT","he_displaced_threshold_ft")"
    "\n"
    R"(240146,3875,"KSEA",11901,150,"CON",1,0,"16L",47.463800,-122.307999,432,180,,"34R",)"
    R"(47.431198,-122.308043,347,360,)"
    "\n"
    R"(235069,1841,"CYVR",9940,200,"ASP",1,0,"08L",49.203000,-123.200000,9,100,,"26R",49.196000,)"
    R"(-123.159000,9,280,)"
    "\n"
    R"(252581,20788,"S43",2671,36,"ASP",1,0,"15L",47.912,-122.106,20,155,,"33R",47.905,-122.102,)"
    R"(20,335,)"
    "\n";

constexpr const char* kNavaids =
    R"("id","filename","ident","name","type","frequency_khz","latitude_deg","longitude_deg",)"
    R"("elevation_ft","iso_country","dme_frequency_khz","dme_channel","dme_latitude_deg",)"
    R"("dme_longitude_deg","dme_elevation_ft","slaved_variation_deg","magnetic_variation_deg",)"
    R"("usageType","power","associated_airport")"
    "\n"
    R"(88948,"Seattle_VORTAC_US","SEA","Seattle","VORTAC",116800,47.435398,-122.309998,354,"US",)"
    R"(116800,"115X",,,,20,15.5,"BOTH","HIGH",)"
    "\n"
    R"(85650,"Vancouver_VOR-DME_CA","YVR","Vancouver","VOR-DME",115900,49.077499,-123.148003,9,)"
    R"("CA",115900,"106X",,,,20,16.3,"BOTH","HIGH",)"
    "\n"
    R"(86111,"Ellensburg_VOR_US","ELN","Ellensburg","VOR",117900,47.024601,-120.457001,1764,"US",)"
    R"(,,,,,,15.9,"BOTH","HIGH",)"
    "\n"
    R"(86112,"Ellensburg_TACAN_US","ELN","Ellensburg","TACAN",,47.024601,-120.457001,1764,"US",)"
    R"(117900,"126X",47.024601,-120.457001,1764,,15.9,"BOTH","HIGH",)"
    "\n"
    R"(85991,"Kenie_NDB_US","AA","Kenie","NDB",365,47.209051,-122.415183,,"US",,,,,,,15.2,)"
    R"("TERMINAL","LOW",)"
    "\n";

void Write(const std::filesystem::path& folder, bool with_navaids = true) {
  std::ofstream(folder / "airports.csv", std::ios::binary) << kAirports;
  std::ofstream(folder / "runways.csv", std::ios::binary) << kRunways;
  if (with_navaids) std::ofstream(folder / "navaids.csv", std::ios::binary) << kNavaids;
}

bool Import(const std::vector<std::filesystem::path>& inputs, const std::filesystem::path& output,
            ImportReport& report, std::string& error) {
  Options options =
      *ParseOptions({"--input", "x", "--output", output.string(), "--box", kBox}).options_;
  options.inputs_ = inputs;
  std::ostringstream progress;
  return RunImport(options, progress, report, error);
}

std::vector<std::string> Idents(const ImportOutput& out) {
  std::vector<std::string> idents;
  for (long i = 1; i <= out.WaypointCount(); ++i) {
    const auto ident = out.Waypoint(i).full_ident_;
    idents.push_back(ident.substr(0, ident.find(' ')));
  }
  return idents;
}

TEST(OurAirports, AirportsAndNavaidsOfAnyCountryAndNoAirways) {
  const ScratchFolder input("in");
  const ScratchFolder output("out");
  Write(input.Path());
  ImportReport report;
  std::string error;
  ASSERT_TRUE(Import({input.Path()}, output.Path(), report, error)) << error;
  const ImportOutput out(output.Path());

  ASSERT_EQ(out.VorCount(), 3);
  const auto yvr = out.Vor(out.VorNumber("YVR"));
  EXPECT_EQ(yvr.frequency_, "115.90");  // kHz in the file
  EXPECT_TRUE(yvr.has_dme_);
  EXPECT_TRUE(out.Vor(out.VorNumber("ELN")).has_dme_);  // its TACAN
  // Airports by their longest runway, the closed one left out; the NDB.
  EXPECT_EQ(Idents(out), (std::vector<std::string>{"KSEA", "CYVR", "S43", "AA"}));
  const auto ksea = out.Waypoint(1);
  EXPECT_EQ(ksea.long_name_.substr(0, 25), "SEATTLE TACOMA INTERNATIO");
  EXPECT_EQ(ksea.city_.substr(0, 8), "SEATTLE ");
  EXPECT_EQ(ksea.state_, "WA");
  EXPECT_EQ(out.Waypoint(2).state_, "BC");
  EXPECT_EQ(out.Waypoint(4).frequency_.substr(0, 3), "365");

  // No airways: the files hold no links, and the report says why.
  EXPECT_EQ(report.written_.victor_lines_, 0);
  EXPECT_EQ(report.written_.jet_entries_, 0);
  ASSERT_FALSE(report.read_.inputs_.empty());
  EXPECT_NE(report.read_.inputs_.back().find("no input gives Victor or Jet airways"),
            std::string::npos);
  EXPECT_EQ(report.read_.files_.size(), 3U);  // navaids, airports, runways
}

TEST(OurAirports, AddsToANasrSubscriptionWhatItLacks) {
  const ScratchFolder nasr("nasr");
  const ScratchFolder ourairports("ourairports");
  const ScratchFolder output("out");
  testing::WriteSmallNasr(nasr.Path());
  Write(ourairports.Path());
  ImportReport report;
  std::string error;
  ASSERT_TRUE(Import({nasr.Path(), ourairports.Path()}, output.Path(), report, error)) << error;
  const ImportOutput out(output.Path());

  // NASR's points stay as NASR gives them; OurAirports adds Vancouver (and
  // its closed strip, which is then left out as closed).
  EXPECT_EQ(out.VorCount(), 5);
  EXPECT_NE(out.VorNumber("YVR"), 0);
  const auto idents = Idents(out);
  EXPECT_EQ(std::count(idents.begin(), idents.end(), "KSEA"), 1);
  EXPECT_EQ(std::count(idents.begin(), idents.end(), "CYVR"), 1);
  EXPECT_EQ(out.Waypoint(1).long_name_.substr(0, 19), "SEATTLE-TACOMA INTL");
  // The airways are NASR's.
  EXPECT_EQ(out.DescribeVictor("OLM"), std::vector<std::string>{"SEA V27 5000 KRIEG"});
  ASSERT_EQ(report.read_.inputs_.size(), 2U);
  EXPECT_NE(report.read_.inputs_[0].find("NASR subscription, gave 4 VORs"), std::string::npos)
      << report.read_.inputs_[0];
  EXPECT_NE(report.read_.inputs_[1].find("OurAirports, added 1 VORs, 0 NDBs, 0 fixes, 2 airports"),
            std::string::npos)
      << report.read_.inputs_[1];
}

TEST(OurAirports, ABadRowIsRefusedWithFileAndLine) {
  const ScratchFolder input("in");
  const ScratchFolder output("out");
  Write(input.Path());
  std::string text = ImportOutput::ReadFile(input.Path() / "runways.csv");
  text.replace(text.find("49.196000"), 9, "49.19.000");
  std::ofstream(input.Path() / "runways.csv", std::ios::binary) << text;
  ImportReport report;
  std::string error;
  EXPECT_FALSE(Import({input.Path()}, output.Path(), report, error));
  EXPECT_NE(error.find("runways.csv: line 3: he_latitude_deg \"49.19.000\" is not a latitude"),
            std::string::npos)
      << error;
  EXPECT_FALSE(std::filesystem::exists(output.Path() / "vxvrnd.dat"));
}

}  // namespace
}  // namespace vx::nav
