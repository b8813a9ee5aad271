#pragma once
// The row texts of positions are shared with the LORAN programmer.
#include "common/lat_lon_text.h"

namespace worksheet {
using common::LatitudeText;
using common::LongitudeText;
using common::ParseDegreesText;
}  // namespace worksheet
