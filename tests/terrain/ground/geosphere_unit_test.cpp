#include "terrain/ground/geosphere.h"

#include <gtest/gtest.h>

namespace veltrim {
namespace {

TEST(GeosphereNormals, ComeFromTheLongitudeInDoublePrecision) {
  Geosphere* planet = Geosphere::CreateGeosphere(64, nullptr);
  planet->UpdateNormals(0);
  // A point whose longitude, less the quarter size, does not fit a float; rounded first, its normal is off by
  // some ulps.
  const Geosphere::Record& record = planet->vertex_records[planet->heights.Index(1, 7)];
  EXPECT_EQ(record.longitude, -0x1.0d49a2p+4f);
  EXPECT_EQ(record.normal.x, -0x1.4ba88ep-1f);
  EXPECT_EQ(record.normal.y, -0x1.82397p-1f);
  EXPECT_EQ(record.normal.z, -0x1.b4870cp-4f);
  Global::ClearWorld(true, false);
}

}  // namespace
}  // namespace veltrim
