#pragma once
// Names of the library and airway files and the capacities they are built for.

#include <string_view>

namespace vx::library {

inline constexpr std::string_view kVorFileName = "vxvrnd.dat";
inline constexpr std::string_view kVorNameFileName = "vxvnrnd.dat";
inline constexpr std::string_view kWaypointFileName = "vxwrnd.dat";
inline constexpr std::string_view kUserWaypointFileName = "vxurnd.dat";
inline constexpr std::string_view kIntersectionFileName = "vxirnd.dat";
inline constexpr std::string_view kVictorIndexFileName = "vxvarl.dat";
inline constexpr std::string_view kVictorDataFileName = "vxva.dat";
inline constexpr std::string_view kJetIndexFileName = "vxjarl.dat";
inline constexpr std::string_view kJetDataFileName = "vxja.dat";
// The ICAO regions of the library's points (region_file.h): an addition of
// ours beside the library, whose own record formats keep no region.
inline constexpr std::string_view kRegionFileName = "vxrgrnd.dat";
// Data disk #3 is recognised by this name; on our disks it is a short text.
inline constexpr std::string_view kDisk3MarkerFileName = "vxaws.exe";

inline constexpr int kVorCapacity = 1500;
inline constexpr int kWaypointCapacity = 3000;
inline constexpr int kUserWaypointCapacity = 500;
inline constexpr int kIntersectionCapacity = 3999;
inline constexpr int kMaxLinksPerVor = 20;

// Library number ranges.
inline constexpr int kFirstWaypointNumber = 1501;
inline constexpr int kFirstUserWaypointNumber = 4501;

// Lines of the airway data files end in CR LF.
inline constexpr std::string_view kLineEnd = "\r\n";

}  // namespace vx::library
