#include "terrain/volume/marching_cubes.h"

#include <gtest/gtest.h>

namespace veltrim {
namespace {

TEST(MiddlePoint, FollowsTheContourOfTheCoarseFace) {
  const struct {
    float a, b, c, d, middle;
  } cases[] = {
      {1, 2, 3, 6, 3},                                    // No contour.
      {0, 1, 2, 9, 1.5f},     {1, 0, 9, 2, 1.5f},         // One corner below.
      {-1, -9, 2, 0, -0.5f},  {0, 0, 0, 0.5f, 0},         // One corner above, or just on the threshold.
      {0, 1, 3, -1, 2},       {1, 0, -1, 3, 2},           // A diagonal below.
      {0, 1, 0, 1, 0.5f},     {0, 2, 0, 1, 2 / 3.0f},     // Across a-b and c-d.
      {2, 1, 0, 0, 2 / 3.0f}, {0.5f, 0, 0.5f, 0, 0.25f},  // Across a-c and b-d; along a side.
  };
  for (const auto& [a, b, c, d, middle] : cases)
    EXPECT_FLOAT_EQ(MiddlePoint(a, b, c, d, 0.5f), middle) << a << " " << b << " " << c << " " << d;
}

}  // namespace
}  // namespace veltrim
