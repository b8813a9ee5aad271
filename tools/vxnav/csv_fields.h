#pragma once
// Values in the CSV files of NASR and OurAirports, parsed strictly: a field
// that holds something else refuses its row, with the column named.

#include <optional>
#include <string>
#include <string_view>

namespace vx::nav {

// Latitude and longitude in decimal degrees (north and east positive, as
// both sources give them); the longitude comes back west positive, as the
// library has it. False with the cause in error.
bool ParsePosition(std::string_view latitude, std::string_view longitude,
                   std::string_view latitude_column, std::string_view longitude_column,
                   double& north, double& west, std::string& error);

// A number, or nothing for an empty field; false with the cause in error
// for anything else.
bool ParseOptionalNumber(std::string_view field, std::string_view column,
                         std::optional<double>& value, std::string& error);

// The AIRAC cycle in force on a NASR effective date, "2026/08/06"; nothing
// for another text.
std::optional<std::string> CycleOfEffectiveDate(std::string_view date);

}  // namespace vx::nav
