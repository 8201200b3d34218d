/*
 * Stores the heights and keeps the pyramid of ranges in step with them. Every change of a height
 * ends in a remeasuring: Set climbs from the tile over the changed point, while Fill rebuilds all
 * levels. RangeUnder relies on this, since it reads the tiles and never the heights themselves.
 */
#include "terrain/ground/height_grid.h"

#include <cmath>
#include <new>

#include "core/base/mix.h"

namespace veltrim {

HeightGrid::HeightGrid(int size) : size_(size) {
  if (size > kMaxSize) throw std::bad_alloc();
  heights_.resize(Index(size, size) + 1);
  // Adds levels until one tile covers the grid. Size 4 gives sides of 2 and 1. Heights and ranges
  // all start at 0, so nothing needs measuring yet.
  for (int shift = kFinestShift; levels_.empty() || levels_.back().side > 1; ++shift) {
    const int side = (size >> shift) + 1;
    levels_.push_back({shift, side, std::vector<HeightRange>(side * side, HeightRange{0, 0})});
  }
}

float HeightGrid::Interpolated(const GridPlace& at) const {
  if (empty()) return 0;
  // On a grid point the fraction is 0, so that point's height comes back unchanged, even on the far edges.
  struct Step {
    int cell, next;
    float fraction;
  };
  const auto locate = [&](float place) {
    // NaN fails the comparison too and counts as 0.
    const float on_grid = place > 0 ? std::min(place, static_cast<float>(size_)) : 0;
    const int cell = static_cast<int>(on_grid);
    return Step{cell, std::min(cell + 1, size_), on_grid - cell};
  };

  const Step row = locate(at.row), column = locate(at.column);
  const auto along_row = [&](int r) { return Mix(At(r, column.cell), At(r, column.next), column.fraction); };
  return Mix(along_row(row.cell), along_row(row.next), row.fraction);
}

// The grid must not be empty and the places must lie on it. The last level's tile is wider than
// the grid, which ends the search for a level.
HeightRange HeightGrid::RangeUnder(const GridPlace& a, const GridPlace& b, const GridPlace& c) const {
  const int top = static_cast<int>(std::min({a.row, b.row, c.row}));
  // Rounded up, so that a place between grid points brings in the points after it, whose heights it mixes.
  const int bottom = static_cast<int>(std::ceil(std::max({a.row, b.row, c.row})));
  const int left = static_cast<int>(std::min({a.column, b.column, c.column}));
  const int right = static_cast<int>(std::ceil(std::max({a.column, b.column, c.column})));

  // Once a tile is as wide as the triangle, the tiles at its four extremes are all that it meets.
  const int extent = std::max(bottom - top, right - left);
  // Rows 3 to 9 have an extent of 6: tiles of 4 are too narrow, tiles of 8 will do, and the rows
  // fall in tiles 0 and 1.
  const Level* level = levels_.data();
  while (extent > 1 << level->shift) ++level;

  HeightRange range;
  for (const int row : {top, bottom}) {
    for (const int column : {left, right})
      range.Grow(level->Tile(row >> level->shift, column >> level->shift));
  }
  return range;
}

void HeightGrid::Set(int row, int column, float height) {
  if (!Contains(row, column)) return;
  heights_[Index(row, column)] = height;
  MeasureAbove(row, column);
  // A point on this edge has two names, which may lie under different tiles. At size 128, (6, 0)
  // and (5, 128) are both number 768.
  if (column == 0 && row > 0) MeasureAbove(row - 1, size_);
  if (column == size_ && row < size_) MeasureAbove(row + 1, 0);
}

HeightRange HeightGrid::MeasureTile(std::size_t level, int row, int column) const {
  const Level* finer = level > 0 ? &levels_[level - 1] : nullptr;
  const int parts = finer ? 2 : 1 << kFinestShift;
  // Cuts off the last tile where the points or finer tiles run out.
  const int end = finer ? finer->side : size_ + 1;

  HeightRange range;
  for (int r = row * parts; r < std::min((row + 1) * parts, end); ++r) {
    for (int c = column * parts; c < std::min((column + 1) * parts, end); ++c)
      range.Grow(finer ? finer->Tile(r, c) : HeightRange{At(r, c), At(r, c)});
  }
  return range;
}

void HeightGrid::MeasureAbove(int row, int column) {
  for (std::size_t level = 0; level < levels_.size(); ++level) {
    const int shift = levels_[level].shift;
    // Measured afresh, not just grown, so that lowering a peak also lowers the range.
    const HeightRange range = MeasureTile(level, row >> shift, column >> shift);
    HeightRange& tile = levels_[level].Tile(row >> shift, column >> shift);
    // Coarser tiles see the change through this one alone, so they still hold.
    if (tile == range) return;
    tile = range;
  }
}

void HeightGrid::MeasureAll() {
  // Finest first, because each further level is measured from the one before it.
  for (std::size_t level = 0; level < levels_.size(); ++level) {
    for (int row = 0; row < levels_[level].side; ++row) {
      for (int column = 0; column < levels_[level].side; ++column)
        levels_[level].Tile(row, column) = MeasureTile(level, row, column);
    }
  }
}

}  // namespace veltrim
