#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

namespace veltrim {

/// A place on a grid, from 0 to its size in both directions. It belongs to the point at or before it.
struct GridPlace {
  float row = 0, column = 0;

  static GridPlace Between(const GridPlace& a, const GridPlace& b) {
    return {(a.row + b.row) / 2, (a.column + b.column) / 2};
  }
};

struct HeightRange {
  float low = std::numeric_limits<float>::infinity(), high = -low;

  void Grow(const HeightRange& range) { low = std::min(low, range.low), high = std::max(high, range.high); }
  bool operator==(const HeightRange& range) const { return low == range.low && high == range.high; }
};

/// The heights at the corners of size x size cells. Rows lie `size` apart, so the last point of a row is also
/// the first of the next. Above them stands a pyramid of the lowest and highest in ever larger tiles, which
/// tells how far the ground may rise or sink inside a triangle before it is split.
class HeightGrid {
 public:
  static constexpr int kMaxSize = 32767;

  /// No points at all.
  HeightGrid() = default;
  /// All at 0. `size` is at least 1; above kMaxSize it throws, as it does without the memory.
  explicit HeightGrid(int size);

  int size() const { return size_; }
  bool empty() const { return heights_.empty(); }
  std::size_t point_count() const { return heights_.size(); }
  bool Contains(int row, int column) const {
    return !empty() && row >= 0 && row <= size_ && column >= 0 && column <= size_;
  }

  /// The number of a point, for arrays that run beside the heights.
  std::size_t Index(int row, int column) const { return static_cast<std::size_t>(row) * size_ + column; }
  std::size_t Index(const GridPlace& at) const {
    return Index(static_cast<int>(at.row), static_cast<int>(at.column));
  }

  float At(int row, int column) const { return heights_[Index(row, column)]; }
  float At(const GridPlace& at) const { return heights_[Index(at)]; }
  /// Bilinear, and on a grid point exactly its height. A place off the grid counts as the nearest on it; 0
  /// for an empty grid.
  float Interpolated(const GridPlace& at) const;
  /// Takes in every height that a place inside the triangle has, and some around it.
  HeightRange RangeUnder(const GridPlace& a, const GridPlace& b, const GridPlace& c) const;

  /// Does nothing outside the grid.
  void Set(int row, int column, float height);
  /// Sets every point to height_of(its number).
  template <class HeightOf>
  void Fill(const HeightOf& height_of) {
    for (std::size_t index = 0; index < heights_.size(); ++index) heights_[index] = height_of(index);
    MeasureAll();
  }

 private:
  /// Tiles of 2^shift x 2^shift points.
  struct Level {
    int shift;
    int side;
    std::vector<HeightRange> tiles;

    HeightRange& Tile(int row, int column) { return tiles[row * side + column]; }
    const HeightRange& Tile(int row, int column) const { return tiles[row * side + column]; }
  };

  static constexpr int kFinestShift = 2;

  HeightRange MeasureTile(std::size_t level, int row, int column) const;
  void MeasureAbove(int row, int column);
  void MeasureAll();

  int size_ = 0;
  std::vector<float> heights_;
  std::vector<Level> levels_;  // The finest first; the last is a single tile.
};

}  // namespace veltrim
