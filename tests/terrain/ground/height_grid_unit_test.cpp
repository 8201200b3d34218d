#include "terrain/ground/height_grid.h"

#include <gtest/gtest.h>

#include <random>

namespace veltrim {
namespace {

TEST(HeightGridTest, TheRangeUnderATriangleFollowsEveryEdit) {
  constexpr int kSize = 37;
  HeightGrid grid(kSize);
  std::mt19937 random(1);
  const auto any = [&] { return static_cast<int>(random() % (kSize + 1)); };

  for (int round = 0; round < 3000; ++round) {
    // One peak at a time, so that a range is either right or plainly wrong.
    const int row = any(), column = any();
    grid.Set(row, column, 1);
    const int top = any(), left = any();
    const int bottom = std::min(top + any() / 3, kSize), right = std::min(left + any() / 3, kSize);
    const auto place = [](int r, int c) { return GridPlace{static_cast<float>(r), static_cast<float>(c)}; };
    const auto highest = [&] {
      return grid.RangeUnder(place(top, left), place(bottom, left), place(top, right)).high;
    };
    for (int r = top; r <= bottom; ++r) {
      for (int c = left; c <= right; ++c) ASSERT_GE(highest(), grid.At(r, c)) << round;
    }
    grid.Set(row, column, 0);
    ASSERT_EQ(highest(), 0) << round;
  }
}

}  // namespace
}  // namespace veltrim
