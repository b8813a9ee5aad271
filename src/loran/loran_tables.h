#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace loran {

// Nine LORAN routes of nine positions; element 0 of each index unused so
// RouteTable[route][position] reads as the pilot counts.
constexpr int kRoutes = 9;
constexpr int kPositions = 9;
using RouteTableType = std::array<std::array<int16_t, kPositions + 1>, kRoutes + 1>;

// The grid of the programming screen: 5 columns of 20 rows of route points.
constexpr int kGridColumns = 5;
constexpr int kGridRows = 20;
// Column 5, row 20 would be point 100: never used, the cursor never goes there.
constexpr int kUnusedCell = 100;
constexpr int kLastUsablePoint = 99;
constexpr int kCellWidth = 14;
constexpr int kNameWidth = 12;
// Screen rows of the grid.
constexpr int kFirstGridRow = 3;

// Screen column of the first character of grid column 1..5.
constexpr int GridScreenColumn(int grid_column) { return 16 * (grid_column - 1) + 2; }

// Route set positions kept in the route set file.
constexpr int kRouteSetCount = 40;
constexpr int kRouteSetNameLength = 30;

// Defaults and bounds of the serial options.
constexpr int kDefaultPort = 1;
constexpr int32_t kDefaultEchoWait = 8000;
constexpr int32_t kLowestEchoWait = 1000;
// The options screen takes five digits; a longer echo wait is a damaged file.
constexpr int32_t kHighestEchoWait = 99999;

// The worksheet program every exit chains to.
inline const std::string kWorksheetProgram = "vxrt";

}  // namespace loran
