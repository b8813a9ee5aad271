#include "worksheet/rows/route_reverse.h"

#include <algorithm>

namespace worksheet {

void ReverseRows(RouteRows& rows) {
  RouteRows::Snapshot snapshot = rows.Take();
  std::reverse(snapshot.rows.begin(), snapshot.rows.end());
  int count = static_cast<int>(snapshot.rows.size());
  auto mirrored = [count](int mark) { return mark == 0 ? 0 : count + 1 - mark; };
  WorksheetOwnData marks = snapshot.marks;
  snapshot.marks.departure_mark = mirrored(marks.destination_mark);
  snapshot.marks.destination_mark = mirrored(marks.departure_mark);
  rows.Restore(snapshot);
}

}  // namespace worksheet
