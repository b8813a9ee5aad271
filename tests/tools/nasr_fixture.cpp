#include "nasr_fixture.h"

#include <fstream>

#include "nasr_headers.h"
#include "nasr_layout.h"

namespace vx::nav::testing {
namespace {

constexpr char kDate[] = "2026/08/06";

class File {
 public:
  File(const std::filesystem::path& path, std::string_view header)
      : out_(path, std::ios::binary), header_(header) {
    out_ << header << "\r\n";
  }
  CsvRecord Row() const {
    CsvRecord row(header_);
    row.Text("EFF_DATE", kDate);
    return row;
  }
  File& operator<<(const CsvRecord& row) {
    out_ << row.Line();
    return *this;
  }

 private:
  std::ofstream out_;
  std::string header_;
};

CsvRecord Navaid(const File& file, const char* id, const char* type, const char* state,
                 const char* city, const char* name, const char* latitude, const char* longitude,
                 const char* frequency) {
  return file.Row()
      .Text("NAV_ID", id)
      .Text("NAV_TYPE", type)
      .Text("STATE_CODE", state)
      .Text("CITY", city)
      .Text("COUNTRY_CODE", "US")
      .Text("NAV_STATUS", "OPERATIONAL IFR")
      .Text("NAME", name)
      .Text("COUNTRY_NAME", "UNITED STATES")
      .Text("OWNER", "F-FEDERAL AVIATION ADMINISTRATION")
      .Number("LAT_DECIMAL", latitude)
      .Number("LONG_DECIMAL", longitude)
      .Number("FREQ", frequency)
      .Text("NAS_USE_FLAG", "Y");
}

CsvRecord Point(const File& file, const char* airway, int sequence, const char* point,
                const char* type, const char* region, const char* state) {
  return file.Row()
      .Text("REGULATORY", "Y")
      .Text("AWY_LOCATION", "C")
      .Text("AWY_ID", airway)
      .Number("POINT_SEQ", std::to_string(sequence))
      .Text("FROM_POINT", point)
      .Text("FROM_PT_TYPE", type)
      .Text("ICAO_REGION_CODE", region)
      .Text("STATE_CODE", state)
      .Text("COUNTRY_CODE", "US")
      .Text("AWY_SEG_GAP_FLAG", "N")
      .Text("SIGNAL_GAP_FLAG", "N");
}

}  // namespace

void WriteSmallNasr(const std::filesystem::path& to, const std::string& nav_header) {
  std::filesystem::create_directories(to);
  {
    File nav(to / "NAV_BASE.csv", nav_header.empty() ? std::string(kNavBaseHeader) : nav_header);
    nav << Navaid(nav, "SEA", "VORTAC", "WA", "SEATTLE", "SEATTLE", "47.43538889", "-122.30961111",
                  "116.8");
    nav << Navaid(nav, "OLM", "VORTAC", "WA", "OLYMPIA", "OLYMPIA", "46.97166667", "-122.90222222",
                  "113.4");
    // A VOR whose DME is a TACAN of its own beside it.
    nav << Navaid(nav, "ELN", "VOR", "WA", "ELLENSBURG", "ELLENSBURG", "47.02448611",
                  "-120.45731944", "117.9");
    nav << Navaid(nav, "ELN", "TACAN", "WA", "ELLENSBURG", "ELLENSBURG", "47.02450000",
                  "-120.45730000", "");
    nav << Navaid(nav, "PAE", "VOR/DME", "WA", "EVERETT", "PAINE", "47.91990000", "-122.27780000",
                  "110.6")
               .Text("NAV_STATUS", "OPERATIONAL RESTRICTED");
    // One identifier, two NDBs in two states; one of them on an airway.
    nav << Navaid(nav, "AA", "NDB", "WA", "TACOMA", "KENIE", "47.20905216", "-122.4151835", "365")
               .Text("NDB_CLASS_CODE", "HW/LOM");
    nav << Navaid(nav, "AA", "NDB", "GA", "THOMSON", "CEDAR", "33.53328333", "-82.61436944", "341")
               .Text("NDB_CLASS_CODE", "MHW");
    nav << Navaid(nav, "EWR", "DME", "NJ", "NEWARK", "NEWARK", "40.67434444", "-74.17796666",
                  "113.75")
               .Text("NAV_STATUS", "SHUTDOWN");
    nav << Navaid(nav, "SZT", "VOT", "WA", "SEATTLE", "SEATTLE", "47.45", "-122.31", "108.2");
  }
  {
    File fix(to / "FIX_BASE.csv", kFixBaseHeader);
    const auto row = [&](const char* id, const char* region, const char* latitude,
                         const char* longitude) {
      return fix.Row()
          .Text("FIX_ID", id)
          .Text("ICAO_REGION_CODE", region)
          .Text("STATE_CODE", "WA")
          .Text("COUNTRY_CODE", "US")
          .Number("LAT_DECIMAL", latitude)
          .Number("LONG_DECIMAL", longitude)
          .Text("FIX_USE_CODE", "RP")
          .Text("ARTCC_ID_HIGH", "ZSE")
          .Text("ARTCC_ID_LOW", "ZSE")
          .Text("CHARTS", "ENROUTE LOW");
    };
    fix << row("KRIEG", "K1", "47.20000000", "-122.60000000");
    fix << row("WATTR", "K1", "47.40000000", "-121.50000000");
    fix << row("AAALL", "K6", "42.12018888", "-71.14176111");  // far outside
  }
  {
    File airway(to / "AWY_SEG_ALT.csv", kAwySegAltHeader);
    // V27 OLM - KRIEG - AA (NDB) - SEA; the MEA of OLM - KRIEG differs by direction.
    airway << Point(airway, "V27", 10, "OLM", "VORTAC", "", "WA")
                  .Text("TO_POINT", "KRIEG")
                  .Number("MIN_ENROUTE_ALT", "4000")
                  .Text("MIN_ENROUTE_ALT_DIR", "N BND")
                  .Number("MIN_ENROUTE_ALT_OPPOSITE", "5000")
                  .Text("MIN_ENROUTE_ALT_OPPOSITE_DIR", "S BND");
    airway << Point(airway, "V27", 20, "KRIEG", "RP", "K1", "WA")
                  .Text("TO_POINT", "AA")
                  .Number("MIN_ENROUTE_ALT", "3000");
    airway << Point(airway, "V27", 30, "AA", "NDB", "", "WA")
                  .Text("TO_POINT", "SEA")
                  .Number("MIN_ENROUTE_ALT", "3000");
    airway << Point(airway, "V27", 40, "SEA", "VORTAC", "", "WA");
    // V4 SEA - WATTR, a gap, then ELN: no link from SEA to ELN.
    airway << Point(airway, "V4", 10, "SEA", "VORTAC", "", "WA")
                  .Text("TO_POINT", "WATTR")
                  .Number("MIN_ENROUTE_ALT", "7000");
    airway << Point(airway, "V4", 20, "WATTR", "RP", "K1", "WA").Text("AWY_SEG_GAP_FLAG", "Y");
    airway << Point(airway, "V4", 30, "ELN", "VOR", "", "WA");
    // V495 PAE - the border - SEA: the border is no point (no type), so
    // PAE - SEA at the higher MEA of the two rows.
    airway << Point(airway, "V495", 10, "PAE", "VOR/DME", "", "WA")
                  .Text("TO_POINT", "U.S. CANADIAN BORDER")
                  .Number("MIN_ENROUTE_ALT", "5000");
    airway << Point(airway, "V495", 20, "U.S. CANADIAN BORDER", "", "", "")
                  .Text("TO_POINT", "SEA")
                  .Number("MIN_ENROUTE_ALT", "6000");
    airway << Point(airway, "V495", 30, "SEA", "VORTAC", "", "WA");
    // J70 SEA - ELN, and a T route that is not imported.
    airway << Point(airway, "J70", 10, "SEA", "VORTAC", "", "WA")
                  .Text("TO_POINT", "ELN")
                  .Number("MIN_ENROUTE_ALT", "18000");
    airway << Point(airway, "J70", 20, "ELN", "VOR", "", "WA");
    airway << Point(airway, "T257", 10, "OLM", "VORTAC", "", "WA");
    airway << Point(airway, "T257", 20, "PAE", "VOR/DME", "", "WA");
  }
  {
    File base(to / "APT_BASE.csv", kAptBaseHeader);
    File runway(to / "APT_RWY.csv", kAptRwyHeader);
    File end(to / "APT_RWY_END.csv", kAptRwyEndHeader);
    const auto airport = [&](const char* site, const char* type, const char* id, const char* icao,
                             const char* city, const char* name, const char* latitude,
                             const char* longitude, const char* status) {
      return base.Row()
          .Text("SITE_NO", site)
          .Text("SITE_TYPE_CODE", type)
          .Text("STATE_CODE", "WA")
          .Text("ARPT_ID", id)
          .Text("CITY", city)
          .Text("COUNTRY_CODE", "US")
          .Text("STATE_NAME", "WASHINGTON")
          .Text("ARPT_NAME", name)
          .Text("OWNERSHIP_TYPE_CODE", "PU")
          .Text("FACILITY_USE_CODE", "PU")
          .Number("LAT_DECIMAL", latitude)
          .Number("LONG_DECIMAL", longitude)
          .Text("ARPT_STATUS", status)
          .Text("ICAO_ID", icao);
    };
    base << airport("26405.", "A", "SEA", "KSEA", "SEATTLE", "SEATTLE-TACOMA INTL", "47.44989889",
                    "-122.31177250", "O");
    base << airport("26584.8", "A", "S43", "", "SNOHOMISH", "HARVEY FLD", "47.90809306",
                    "-122.10428889", "O");
    base << airport("26410.1", "H", "0WA7", "", "SEATTLE", "HARBORVIEW MEDICAL CENTER",
                    "47.60373333", "-122.32337778", "O");
    base << airport("26999.", "A", "W99", "", "NOWHERE", "GONE FIELD", "47.5", "-122.5", "CP");
    const auto strip = [&](const char* site, const char* id, const char* length) {
      return runway.Row().Text("SITE_NO", site).Text("RWY_ID", id).Number("RWY_LEN", length);
    };
    runway << strip("26405.", "16L/34R", "11901") << strip("26405.", "16C/34C", "9426")
           << strip("26584.8", "15L/33R", "2671") << strip("26410.1", "H1", "44");
    const auto runway_end = [&](const char* site, const char* id, const char* end_id,
                                const char* latitude, const char* longitude) {
      return end.Row()
          .Text("SITE_NO", site)
          .Text("RWY_ID", id)
          .Text("RWY_END_ID", end_id)
          .Number("LAT_DECIMAL", latitude)
          .Number("LONG_DECIMAL", longitude);
    };
    end << runway_end("26405.", "16L/34R", "16L", "47.46379361", "-122.30776111")
        << runway_end("26405.", "16L/34R", "34R", "47.43119806", "-122.30804361");
  }
}

}  // namespace vx::nav::testing
