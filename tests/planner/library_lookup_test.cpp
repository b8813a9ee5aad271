#include "common/library_lookup.h"

#include <gtest/gtest.h>

#include "planner_fixture.h"

namespace {

TEST(VorHasDme, ReadsByteEighteenOfRecordNAndAnythingElseMeansNoDme) {
  planner_testing::PlannerFixture f;
  std::string shifted(22, 'Y');
  shifted[17] = ' ';  // "Y" beside byte 18 but not in it
  f.dir_.Write("vxvrnd.dat",
               planner_testing::VorFile({true, false}) + shifted + std::string(22, ' '));
  struct Case {
    int n;
    bool dme;
  } cases[] = {{1, true}, {2, false}, {3, false}, {4, false}, {5, false}, {0, false}};
  for (const Case& c : cases) EXPECT_EQ(common::VorHasDme(*f.machine_, c.n), c.dme) << c.n;

  std::filesystem::remove(f.dir_.path() / "vxvrnd.dat");
  EXPECT_FALSE(common::VorHasDme(*f.machine_, 1));
}

}  // namespace
