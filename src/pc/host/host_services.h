#pragma once
#include "pc/host_services.h"

namespace pc::host {

// The real machine's files, sibling programs and waits, for a Machine.
HostServices RealHostServices();

}  // namespace pc::host
