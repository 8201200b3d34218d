/*
 * Tests a height grid with random edits from fixed seeds, so a failing round can be repeated. The
 * range tests put a single peak on flat ground and ask for the highest value under a triangle; the
 * last test reads interpolated heights at the grid points themselves.
 */
#include "terrain/ground/height_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace veltrim {
namespace {

TEST(HeightGridTest, TheRangeUnderATriangleFollowsEveryEdit) {
  constexpr int kSize = 37;
  HeightGrid grid(kSize);
  std::mt19937 random(1);
  // Draws 0 to 37 inclusive: a grid of size 37 has 38 points along each side.
  const auto any = [&] { return static_cast<int>(random() % (kSize + 1)); };

  for (int round = 0; round < 3000; ++round) {
    // One peak at a time, so that a range is either right or plainly wrong.
    const int row = any(), column = any();
    grid.Set(row, column, 1);
    const int top = any(), left = any();
    // The triangle spans at most 37 / 3 = 12 cells each way, is cut off at the far edge, and may
    // shrink to a line or a point.
    const int bottom = std::min(top + any() / 3, kSize), right = std::min(left + any() / 3, kSize);
    const auto place = [](int r, int c) { return GridPlace{static_cast<float>(r), static_cast<float>(c)}; };
    const auto highest = [&] {
      return grid.RangeUnder(place(top, left), place(bottom, left), place(top, right)).high;
    };
    // Checks the whole rectangle around the triangle, so the range must also cover points beyond
    // the slanted side.
    for (int r = top; r <= bottom; ++r) {
      for (int c = left; c <= right; ++c) ASSERT_GE(highest(), grid.At(r, c)) << round;
    }
    grid.Set(row, column, 0);
    // The ground is flat again, so a maximum left over from the peak shows up here.
    ASSERT_EQ(highest(), 0) << round;
  }
}

TEST(HeightGridTest, TheRangeUnderATriangleTakesInThePointsThatItsCornersMix) {
  constexpr int kSize = 37;
  HeightGrid grid(kSize);
  std::mt19937 random(2);
  std::uniform_real_distribution<float> within_a_cell(0.01f, 0.99f);

  for (int round = 0; round < 3000; ++round) {
    // A peak just after a small triangle whose corners all lie between grid points.
    const int row = 1 + static_cast<int>(random() % kSize), column = 1 + static_cast<int>(random() % kSize);
    grid.Set(row, column, 1);
    // Puts the peak past the triangle's largest row and column but within a cell of `a`: for a
    // peak at (10, 20), `a` may be (9.5, 19.5). Rounding the corners down would miss it. For a
    // peak in row or column 1, `b` or `c` can lie slightly below 0.
    const GridPlace a{row - within_a_cell(random), column - within_a_cell(random)};
    const GridPlace b{a.row, a.column - within_a_cell(random)}, c{a.row - within_a_cell(random), a.column};
    ASSERT_GT(grid.Interpolated(a), 0) << round;
    ASSERT_GE(grid.RangeUnder(a, b, c).high, grid.Interpolated(a)) << round;
    grid.Set(row, column, 0);
  }
}

TEST(HeightGridTest, InterpolationGivesEachPointItsOwnHeightUpToTheFarEdges) {
  constexpr int kSize = 5;
  HeightGrid grid(kSize);
  // Uneven heights, so that the exact comparison below exposes any rounding in the mix or a
  // neighbour's share.
  grid.Fill([](std::size_t point) { return 0.1f + 0.7f * std::sin(static_cast<float>(point)); });
  for (int row = 0; row <= kSize; ++row) {
    for (int column = 0; column <= kSize; ++column) {
      const GridPlace place{static_cast<float>(row), static_cast<float>(column)};
      ASSERT_EQ(grid.Interpolated(place), grid.At(row, column)) << row << ", " << column;
    }
  }
  // Places far outside take the height of the far corner. 1e30 fits no int, so it has to be
  // limited before it becomes an index.
  EXPECT_EQ(grid.Interpolated({1e30f, 1e30f}), grid.At(kSize, kSize));
}

}  // namespace
}  // namespace veltrim
