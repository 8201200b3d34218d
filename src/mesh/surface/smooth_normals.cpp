#include "mesh/surface/smooth_normals.h"

#include <cstring>

namespace veltrim {
namespace {

/// Numbers positions so that those within Vector::kTolerance share a number. They are hashed by the cell of a
/// fine grid, and one that lies near a cell's wall also looks behind that wall.
class PositionNumbers {
 public:
  explicit PositionNumbers(std::size_t most_positions) {
    while (std::size_t{1} << table_bits_ < 2 * most_positions) ++table_bits_;
    table_.assign(std::size_t{1} << table_bits_, kEmpty);
    positions_.reserve(most_positions);
  }

  int NumberOf(const Vector& position) {
    const int fresh = count();
    if (position.IsFinite()) {
      const Cells x(position.x), y(position.y), z(position.z);
      int& own = Probe(x.own, y.own, z.own, position);
      if (own != kEmpty) return own;
      if (const int neighbour = FindBehindWalls(x, y, z, position); neighbour != kEmpty) return neighbour;
      own = fresh;
    }
    positions_.push_back(position);
    return fresh;
  }

  int count() const { return static_cast<int>(positions_.size()); }

 private:
  static constexpr int kEmpty = -1;
  /// Only positions that were chosen to crowd the table get this far. They then share no number.
  static constexpr std::size_t kLongestProbe = 128;

  /// The cell of one coordinate, and the other one within tolerance of it where there is one.
  struct Cells {
    explicit Cells(float coordinate) {
      constexpr double kCellsPerUnit = 65536, kReach = 1.01 * Vector::kTolerance * kCellsPerUnit;
      constexpr float kCoarserThanTolerance = 32;
      if (std::abs(coordinate) > kCoarserThanTolerance) {
        std::uint32_t bits;
        std::memcpy(&bits, &coordinate, sizeof bits);
        own = other = bits;
        return;
      }
      // Positive, so that truncation rounds down; and round numbers lie in the middle of their cells.
      const double scaled = (double{coordinate} + 2 * kCoarserThanTolerance) * kCellsPerUnit + 0.5;
      const auto below = static_cast<std::uint32_t>(scaled - kReach),
                 above = static_cast<std::uint32_t>(scaled + kReach);
      own = static_cast<std::uint32_t>(scaled);
      other = below != own ? below : above;
    }

    std::uint32_t own, other;
  };

  /// The table's entry for the position under that cell, or the empty one where it would go.
  int& Probe(std::uint64_t x, std::uint64_t y, std::uint64_t z, const Vector& position) {
    constexpr std::uint64_t kMixer = 0x9E3779B97F4A7C15;
    std::uint64_t hash = ((x * kMixer + y) * kMixer + z) * kMixer;
    hash = (hash ^ hash >> 32) * kMixer;
    const std::size_t start = hash >> (64 - table_bits_);
    for (std::size_t slot = start; slot < start + kLongestProbe; ++slot) {
      int& number = table_[slot & (table_.size() - 1)];
      if (number == kEmpty || !(position < positions_[number] || positions_[number] < position))
        return number;
    }
    return outside_table_ = kEmpty;
  }

  int FindBehindWalls(const Cells& x, const Cells& y, const Cells& z, const Vector& position) {
    const int walls = (x.other != x.own ? 1 : 0) | (y.other != y.own ? 2 : 0) | (z.other != z.own ? 4 : 0);
    for (int crossed = walls; crossed != 0; crossed = (crossed - 1) & walls) {
      const int number = Probe(crossed & 1 ? x.other : x.own, crossed & 2 ? y.other : y.own,
                               crossed & 4 ? z.other : z.own, position);
      if (number != kEmpty) return number;
    }
    return kEmpty;
  }

  int table_bits_ = 1;
  std::vector<int> table_;
  int outside_table_ = kEmpty;
  std::vector<Vector> positions_;
};

}  // namespace

void SmoothNormals(const std::vector<Geometry*>& geometries) {
  std::size_t vertex_count = 0;
  for (const Geometry* geometry : geometries) vertex_count += geometry->vertex_count;

  PositionNumbers numbering(vertex_count);
  std::vector<int> numbers;
  numbers.reserve(vertex_count);
  std::vector<Vector> sums;
  for (const Geometry* geometry : geometries) {
    const std::size_t first = numbers.size();
    for (int vertex = 0; vertex < geometry->vertex_count; ++vertex) {
      numbers.push_back(numbering.NumberOf(geometry->Position(vertex)));
    }
    sums.resize(numbering.count());
    geometry->ForEachTriangle([&](int, const Corners& corners) {
      const Vector a = geometry->Position(corners[0]), b = geometry->Position(corners[1]),
                   c = geometry->Position(corners[2]);
      const Vector normal = (b - c).Cross(a - b).NormalizedOrZero();
      for (const int vertex : corners) sums[numbers[first + vertex]] += normal;
    });
  }

  for (Vector& sum : sums) sum = sum.NormalizedOrZero();
  auto number = numbers.begin();
  for (Geometry* geometry : geometries) {
    for (int vertex = 0; vertex < geometry->vertex_count; ++vertex)
      geometry->SetNormal(vertex, sums[*number++]);
  }
}

}  // namespace veltrim
