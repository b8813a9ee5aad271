#include <gtest/gtest.h>
#include "nasr_layout.h"
TEST(TmpDump, World) {
  vx::nav::testing::WriteNasrPart(VX_NAVDATA_DIR, {-90.0, 90.0, 180.0, -180.0}, "/tmp/nasr/world2");
}
