#pragma once
#include <string>

#include "airway_network/airway_network.h"
#include "common/worksheet_state.h"
#include "pc/dos.h"

namespace worksheet {

// The four airway files from DataPath, each whole; a file that cannot be
// read is empty (its legs then lie on no airway).
airway_network::AirwayFiles ReadAirwayFiles(pc::Dos& dos, const common::WorksheetState& ws);

// The airways of those files among the VORs of the library the worksheet
// holds, for the points a route string may name.
airway_network::AirwayNetwork LibraryAirways(pc::Dos& dos, const common::WorksheetState& ws);

}  // namespace worksheet
