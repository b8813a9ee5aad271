#pragma once
#include "pc/dos.h"

namespace planner {

// Whether VOR n (1..1500) has DME, from byte 18 of its record in the VOR
// file "vxvrnd.dat" in the current directory. The file is opened for this
// one read; a missing file or a record beyond its end means no DME.
bool VorHasDme(pc::Dos& dos, int n);

}  // namespace planner
