#pragma once
#include "worksheet/rows/route_rows.h"

namespace worksheet {

// The route the other way round: the rows in reverse order, the departure
// mark where the destination was and the destination mark where the
// departure was (a default mark stays the default, first or last row).
void ReverseRows(RouteRows& rows);

}  // namespace worksheet
