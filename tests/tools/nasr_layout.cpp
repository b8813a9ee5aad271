#include "nasr_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fields.h"
#include "nasr_headers.h"
#include "new_formats.h"

namespace vx::nav::testing {
namespace {

constexpr char kEffectiveDate[] = "2013/09/19";  // cycle 2013.10 began
// States for the navaids of one identifier, the first, second ... of them.
constexpr const char* kStates[] = {"WA", "OR", "ID", "MT", "CA", "NV", "UT", "WY", "NM", "AZ"};

// The X-Plane position text as NASR writes it: eight decimals.
std::string Decimal(const std::string& text) {
  char out[32];
  std::snprintf(out, sizeof out, "%.8f", ParseDouble(text).value_or(0.0));
  return out;
}
// A computed position, exactly: the NASR reader reads back this double.
std::string Exact(double value) {
  char out[40];
  std::snprintf(out, sizeof out, "%.17g", value);
  return out;
}

std::string Joined(const std::vector<std::string>& fields, std::size_t first, std::size_t end) {
  std::string text;
  for (std::size_t i = first; i < end; ++i) text += (text.empty() ? "" : " ") + fields[i];
  return text;
}

std::string StateOf(const std::string& region) {
  // "K3" -> the third state.
  const int n = ParseInt(std::string_view(region).substr(1)).value_or(1);
  return kStates[static_cast<std::size_t>(n - 1) % std::size(kStates)];
}

class CsvOut {
 public:
  CsvOut(const std::filesystem::path& path, std::string_view header)
      : out_(path, std::ios::binary), header_(header) {
    out_ << header << "\r\n";
  }
  CsvRecord Row() const { return CsvRecord(header_); }
  void Write(const CsvRecord& record) { out_ << record.Line(); }

 private:
  std::ofstream out_;
  std::string_view header_;
};

struct Navaid {
  std::string type_;  // NAV_TYPE
  std::string state_;
};

// nav.dat 1100: code lat lon elevation frequency range variation ident ENRT region name...
std::map<std::pair<std::string, std::string>, Navaid> WriteNavaids(
    const std::filesystem::path& nav, const std::filesystem::path& to) {
  std::map<std::pair<std::string, std::string>, Navaid> by_ident_region;  // VORs and NDBs
  CsvOut out(to / "NAV_BASE.csv", kNavBaseHeader);
  for (const auto& row : DataRows(nav)) {
    const std::string& code = row[0];
    const std::string& last = row.back();
    const std::size_t name_end = row.size() > 11 ? row.size() - 1 : row.size();
    CsvRecord record = out.Row();
    record.Text("EFF_DATE", kEffectiveDate)
        .Text("NAV_ID", row[7])
        .Text("STATE_CODE", StateOf(row[9]))
        .Text("COUNTRY_CODE", "US")
        .Text("NAV_STATUS", "OPERATIONAL IFR")
        .Number("LAT_DECIMAL", Decimal(row[1]))
        .Number("LONG_DECIMAL", Decimal(row[2]));
    std::string type;
    if (code == "3") {
      type = last == "VORTAC" ? "VORTAC" : last == "VOR-DME" ? "VOR/DME" : "VOR";
      const int frequency = ParseInt(row[4]).value_or(0);
      char mhz[16];
      std::snprintf(mhz, sizeof mhz, "%d.%02d", frequency / 100, frequency % 100);
      record.Number("FREQ", mhz);
    } else if (code == "2") {
      type = last == "NDB-DME" ? "NDB/DME" : "NDB";
      const int range = ParseInt(row[5]).value_or(0);
      record.Number("FREQ", row[4])
          .Text("NDB_CLASS_CODE", range >= 75   ? "HHW"
                                  : range >= 50 ? "HW"
                                  : range >= 25 ? "MHW"
                                                : "LOM");
    } else if (last == "DME-ILS") {
      continue;  // NASR lists these with the ILS, not as navaids
    } else {
      type = code == "13" && last == "TACAN" ? "TACAN" : "DME";
    }
    // The name as NASR gives it: without the type word the X-Plane data adds.
    record.Text("NAV_TYPE", type).Text("NAME", Joined(row, 10, name_end));
    record.Text("CITY", Joined(row, 10, name_end));
    out.Write(record);
    if (code == "2" || code == "3") by_ident_region[{row[7], row[9]}] = {type, StateOf(row[9])};
  }
  return by_ident_region;
}

// fix.dat 1101: lat lon name ENRT region type
void WriteFixes(const std::filesystem::path& fix, const std::filesystem::path& to) {
  CsvOut out(to / "FIX_BASE.csv", kFixBaseHeader);
  for (const auto& row : DataRows(fix)) {
    out.Write(out.Row()
                  .Text("EFF_DATE", kEffectiveDate)
                  .Text("FIX_ID", row[2])
                  .Text("ICAO_REGION_CODE", row[4])
                  .Text("COUNTRY_CODE", "US")
                  .Number("LAT_DECIMAL", Decimal(row[0]))
                  .Number("LONG_DECIMAL", Decimal(row[1]))
                  .Text("FIX_USE_CODE", "RP")
                  .Text("CHARTS", "ENROUTE LOW"));
  }
}

struct End {
  std::string name_;
  std::string region_;
  std::string kind_;  // 11, 2, 3
  auto operator<=>(const End&) const = default;
};
struct Edge {
  End from_;
  End to_;
  std::string base_;
  bool used_ = false;
};

// An airway's segments as chains of points: each chain starts at a point
// with an odd number of unused segments where there is one, and walks on
// until it cannot; every segment is walked once.
std::vector<std::vector<std::pair<End, std::string>>> Chains(std::vector<Edge>& edges) {
  std::map<End, std::vector<std::size_t>> at_point;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    at_point[edges[i].from_].push_back(i);
    at_point[edges[i].to_].push_back(i);
  }
  const auto unused_at = [&](const End& point) {
    int n = 0;
    for (const std::size_t e : at_point[point]) n += !edges[e].used_;
    return n;
  };
  std::vector<std::vector<std::pair<End, std::string>>> chains;
  std::size_t walked = 0;
  while (walked < edges.size()) {
    const End* start = nullptr;
    for (const auto& [point, list] : at_point) {
      const int unused = unused_at(point);
      if (unused % 2 == 1) {
        start = &point;
        break;
      }
      if (unused > 0 && !start) start = &point;
    }
    std::vector<std::pair<End, std::string>> chain;
    End at = *start;
    for (;;) {
      const auto& list = at_point[at];
      const auto next =
          std::find_if(list.begin(), list.end(), [&](std::size_t e) { return !edges[e].used_; });
      if (next == list.end()) break;
      Edge& edge = edges[*next];
      edge.used_ = true;
      ++walked;
      chain.emplace_back(at, edge.base_);
      at = edge.from_ == at ? edge.to_ : edge.from_;
    }
    chain.emplace_back(at, "");
    chains.push_back(std::move(chain));
  }
  return chains;
}

// awy.dat 1100: from region kind, to region kind, direction level base top names
void WriteAirways(const std::filesystem::path& awy, const std::filesystem::path& to,
                  const std::map<std::pair<std::string, std::string>, Navaid>& navaids) {
  std::map<std::string, std::vector<Edge>> airways;
  for (const auto& row : DataRows(awy)) {
    for (std::size_t start = 0; start <= row[10].size();) {
      const auto dash = std::min(row[10].find('-', start), row[10].size());
      const std::string name = row[10].substr(start, dash - start);
      if (!name.empty()) {
        airways[name].push_back({{row[0], row[1], row[2]}, {row[3], row[4], row[5]}, row[8]});
      }
      start = dash + 1;
    }
  }
  CsvOut out(to / "AWY_SEG_ALT.csv", kAwySegAltHeader);
  for (auto& [name, edges] : airways) {
    const auto chains = Chains(edges);
    int sequence = 0;
    for (std::size_t c = 0; c < chains.size(); ++c) {
      const auto& chain = chains[c];
      for (std::size_t i = 0; i < chain.size(); ++i) {
        const auto& [point, base] = chain[i];
        const bool last = i + 1 == chain.size();
        CsvRecord record = out.Row();
        sequence += 10;
        record.Text("EFF_DATE", kEffectiveDate)
            .Text("REGULATORY", "Y")
            .Text("AWY_LOCATION", "C")
            .Text("AWY_ID", name)
            .Number("POINT_SEQ", std::to_string(sequence))
            .Text("FROM_POINT", point.name_)
            .Text("COUNTRY_CODE", "US")
            .Text("TO_POINT", last ? "" : chain[i + 1].first.name_)
            .Text("AWY_SEG_GAP_FLAG", last && c + 1 < chains.size() ? "Y" : "N");
        const int level = ParseInt(base).value_or(0);
        if (!last && level > 0) record.Number("MIN_ENROUTE_ALT", std::to_string(level * 100));
        if (point.kind_ == "11") {
          record.Text("FROM_PT_TYPE", "RP").Text("ICAO_REGION_CODE", point.region_);
        } else {
          const auto navaid = navaids.find({point.name_, point.region_});
          const bool known = navaid != navaids.end();
          record
              .Text("FROM_PT_TYPE", known                ? navaid->second.type_
                                    : point.kind_ == "2" ? "NDB"
                                                         : "VOR")
              .Text("STATE_CODE", known ? navaid->second.state_ : "ZZ");
        }
        out.Write(record);
      }
    }
  }
}

struct RunwayEnd {
  std::string id_;
  std::string latitude_;
  std::string longitude_;
};

// apt.dat 1000: airport rows 1, 16, 17; runways 100, 101, 102.
void WriteAirports(const std::filesystem::path& apt, const std::filesystem::path& to) {
  CsvOut base(to / "APT_BASE.csv", kAptBaseHeader);
  CsvOut runways(to / "APT_RWY.csv", kAptRwyHeader);
  CsvOut ends(to / "APT_RWY_END.csv", kAptRwyEndHeader);
  std::vector<std::string> header;
  std::vector<std::pair<std::string, std::vector<RunwayEnd>>> airport_runways;
  int site = 0;
  const auto finish = [&] {
    if (header.empty() || airport_runways.empty()) return;
    ++site;
    const std::string site_no = std::to_string(site) + ".";
    std::size_t name = 5;
    bool closed = false;
    while (name < header.size() && header[name].size() >= 2 && header[name].front() == '[' &&
           header[name].back() == ']') {
      closed = closed || header[name] == "[X]";
      ++name;
    }
    // The position the X-Plane reader takes: the mean of the runway ends.
    double latitude = 0.0;
    double longitude = 0.0;
    int points = 0;
    for (const auto& [id, list] : airport_runways) {
      for (const auto& end : list) {
        latitude += ParseDouble(end.latitude_).value_or(0.0);
        longitude += -ParseDouble(end.longitude_).value_or(0.0);
        ++points;
      }
    }
    const std::string& ident = header[4];
    const bool icao = ident.size() == 4 && std::all_of(ident.begin(), ident.end(),
                                                       [](char c) { return c >= 'A' && c <= 'Z'; });
    const std::string faa_id = icao && ident[0] == 'K' ? ident.substr(1) : ident;
    const std::string& code = header[0];
    base.Write(base.Row()
                   .Text("EFF_DATE", kEffectiveDate)
                   .Text("SITE_NO", site_no)
                   .Text("SITE_TYPE_CODE", code == "16"   ? "C"
                                           : code == "17" ? "H"
                                                          : "A")
                   .Text("ARPT_ID", faa_id)
                   .Text("COUNTRY_CODE", "US")
                   .Text("ARPT_NAME", Joined(header, name, header.size()))
                   .Number("LAT_DECIMAL", Exact(latitude / points))
                   .Number("LONG_DECIMAL", Exact(-(longitude / points)))
                   .Text("ARPT_STATUS", closed ? "CP" : "O")
                   .Text("ICAO_ID", icao ? ident : ""));
    std::set<std::string> ids;
    for (auto& [id, list] : airport_runways) {
      std::string unique = id;
      for (int n = 2; !ids.insert(unique).second; ++n) unique = id + "-" + std::to_string(n);
      double feet = 0.0;
      if (list.size() == 2) {
        feet = DistanceNm(ParseDouble(list[0].latitude_).value_or(0.0),
                          -ParseDouble(list[0].longitude_).value_or(0.0),
                          ParseDouble(list[1].latitude_).value_or(0.0),
                          -ParseDouble(list[1].longitude_).value_or(0.0)) *
               6076.12;
      }
      runways.Write(
          runways.Row()
              .Text("EFF_DATE", kEffectiveDate)
              .Text("SITE_NO", site_no)
              .Text("ARPT_ID", faa_id)
              .Text("RWY_ID", unique)
              .Number("RWY_LEN", list.size() == 2 ? std::to_string(std::lround(feet)) : "60"));
      for (const auto& end : list) {
        ends.Write(ends.Row()
                       .Text("EFF_DATE", kEffectiveDate)
                       .Text("SITE_NO", site_no)
                       .Text("ARPT_ID", faa_id)
                       .Text("RWY_ID", unique)
                       .Text("RWY_END_ID", end.id_)
                       .Number("LAT_DECIMAL", Decimal(end.latitude_))
                       .Number("LONG_DECIMAL", Decimal(end.longitude_)));
      }
    }
  };
  for (const auto& row : DataRows(apt)) {
    const std::string& code = row[0];
    if (code == "1" || code == "16" || code == "17") {
      finish();
      header = row;
      airport_runways.clear();
    } else if (code == "100" && row.size() > 19) {
      airport_runways.push_back(
          {row[8] + "/" + row[17], {{row[8], row[9], row[10]}, {row[17], row[18], row[19]}}});
    } else if (code == "101" && row.size() > 8) {
      airport_runways.push_back(
          {row[3] + "/" + row[6], {{row[3], row[4], row[5]}, {row[6], row[7], row[8]}}});
    } else if (code == "102" && row.size() > 3) {
      airport_runways.push_back({row[1], {{row[1], row[2], row[3]}}});
    }
  }
  finish();
}

}  // namespace

void WriteNasrPart(const std::filesystem::path& from, const GeoBox& box,
                   const std::filesystem::path& to) {
  // The later X-Plane formats already name each airway end by identifier,
  // region and kind, as NASR does: the part is converted from them.
  const std::filesystem::path xplane = to / "xplane-1100";
  WritePart(from, box, xplane, {1100, 1101, 1100, 1000});
  const auto navaids = WriteNavaids(xplane / "nav.dat", to);
  WriteFixes(xplane / "fix.dat", to);
  WriteAirways(xplane / "awy.dat", to, navaids);
  WriteAirports(xplane / "apt.dat", to);
  std::filesystem::remove_all(xplane);
}

}  // namespace vx::nav::testing
