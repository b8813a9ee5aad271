// vxazl.dat: the names the LORAN programmer lists, each record it recalls,
// and the points the worksheet takes back from it.
#include "fuzz_folder.h"
#include "loran/route_set_file.h"
#include "loran/route_set_record.h"
#include "worksheet/chain/route_set_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::EnterFuzzFolder();
  fuzzing::PutFile(loran::RouteSetFile::kFileName, data, size);
  pc::Machine& machine = fuzzing::SharedMachine();
  loran::RouteSetFile file(machine.dos());
  loran::RouteSetNameList names;
  file.ReadNames(names);
  for (int position = 0; position <= loran::kRouteSetCount + 1; ++position) {
    std::string record;
    if (file.ReadRecord(position, record)) {
      loran::RecordName(record);
      loran::RecordRouteTable(record);
    }
    worksheet::ReadRouteSetPoints(machine, position);
  }
  return 0;
}
