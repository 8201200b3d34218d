#include "terrain/volume/cube_grid.h"

#include <cstdint>
#include <cstdlib>

namespace veltrim {
namespace {

constexpr int kDeepestLevel = 19;
/// A cube is split while the eye is within this many of its half-sizes, summed over the axes.
constexpr int kSplitDistance = 30;
/// In half-sizes. The square root of 6 also covers the neighbours' children that touch the cube.
constexpr float kCullRadius = 2.4494898f;

struct Cube {
  Vector centre;
  float half_size;
  int level;
  /// From the eye to the centre, in half-sizes: 0 for the root, and otherwise odd. Being whole numbers, they
  /// bound the work and the cache indices even where floats can no longer tell the cubes apart.
  std::array<int, 3> place;

  int Distance() const { return std::abs(place[0]) + std::abs(place[1]) + std::abs(place[2]); }
  bool IsLeaf() const { return Distance() > kSplitDistance || level == kDeepestLevel; }

  /// The cube of the same size on one side, -1 or 1, of an axis. Only its place is set.
  Cube Neighbour(int axis, int side) const {
    Cube neighbour = *this;
    neighbour.place[axis] += 2 * side;
    return neighbour;
  }

  /// Numbered like Box::Corner.
  Cube Child(int number) const {
    const int x = number & 1 ? 1 : -1, y = number & 2 ? 1 : -1, z = number & 4 ? 1 : -1;
    const float half = half_size / 2;
    return {centre + Vector{x * half, y * half, z * half},
            half,
            level + 1,
            {2 * place[0] + x, 2 * place[1] + y, 2 * place[2] + z}};
  }
};

/// The field at the 3 x 3 x 3 corners of a cube's children, x fastest.
using Lattice = std::array<float, 27>;

constexpr int kX = 1, kY = 3, kZ = 9, kMiddle = kX + kY + kZ;
constexpr int kStep[3] = {kX, kY, kZ};
constexpr int kOtherAxes[3][2] = {{1, 2}, {0, 2}, {0, 1}};
constexpr int kCornerSteps[8] = {0, kX, kY, kX + kY, kZ, kX + kZ, kY + kZ, kX + kY + kZ};

/// From the middle: the points that no earlier cube of the same size has needed.
constexpr int kOwnPoints[7] = {0, kX, kY, kX + kY, kZ, kX + kZ, kY + kZ};
/// From the centre of the face across each axis: the points that a cube hands to the next one along that
/// axis. The three lower faces and kOwnPoints together cover the lattice but for its corners.
constexpr int kFacePoints[3][4] = {{0, kY, kZ, -kY}, {0, kX, kZ, -kZ}, {0, kX, kY, -kX}};

/// The upper face of the last cube that was split in one row along an axis.
struct CachedFace {
  std::uint64_t build;
  int place;  ///< Of that cube along the axis.
  float values[4];
};

constexpr int kRows = kSplitDistance + 1;
CachedFace corner_caches[kDeepestLevel][3][kRows][kRows];
std::uint64_t builds = 0;

CachedFace& CacheOf(const Cube& cube, int axis) {
  const auto row = [&](int across) { return (cube.place[kOtherAxes[axis][across]] + kSplitDistance) / 2; };
  return corner_caches[cube.level][axis][row(0)][row(1)];
}

class GridBuilder {
 public:
  GridBuilder(const Isosurface& surface, const Frustum& frustum, std::vector<IsoVertex>& vertices)
      : surface_(surface), frustum_(frustum), vertices_(vertices) {}

  void Visit(const Cube& cube, const CornerValues& values) {
    const bool is_leaf = cube.IsLeaf();
    if (is_leaf && !IsCut(values)) return;
    if (!frustum_.Sees({cube.centre.FlipZ(), kCullRadius * cube.half_size})) return;
    if (is_leaf) {
      MarchingCube(surface_, Box::Around(cube.centre).Widened(cube.half_size), values, vertices_);
    } else {
      Split(cube, values);
    }
  }

 private:
  bool IsCut(const CornerValues& values) const {
    int below = 0;
    for (const float value : values) below += value < surface_.threshold;
    return below != 0 && below != 8;
  }

  void Split(const Cube& cube, const CornerValues& values) {
    Lattice lattice{};
    for (int corner = 0; corner < 8; ++corner) lattice[2 * kCornerSteps[corner]] = values[corner];
    for (const int point : kOwnPoints) lattice[kMiddle + point] = Sample(cube, kMiddle + point);
    for (int axis = 0; axis < 3; ++axis) FillLowerFace(cube, axis, lattice);
    // A neighbour across an edge is four half-sizes farther away at most.
    if (cube.Distance() + 4 > kSplitDistance) {
      for (int axis = 0; axis < 3; ++axis) MatchLeaves(cube, axis, lattice);
    }
    for (int axis = 0; axis < 3; ++axis) CacheUpperFace(cube, axis, lattice);

    // In this order every cube comes after its neighbours on the lower side of each axis.
    for (int child = 0; child < 8; ++child) {
      CornerValues inner;
      for (int corner = 0; corner < 8; ++corner)
        inner[corner] = lattice[kCornerSteps[child] + kCornerSteps[corner]];
      Visit(cube.Child(child), inner);
    }
  }

  float Sample(const Cube& cube, int point) const {
    const auto offset = [&](int step) { return (point / step % 3 - 1) * cube.half_size; };
    return surface_.field.At(cube.centre + Vector{offset(kX), offset(kY), offset(kZ)});
  }

  void FillLowerFace(const Cube& cube, int axis, Lattice& lattice) const {
    const Cube neighbour = cube.Neighbour(axis, -1);
    if (neighbour.IsLeaf()) return;  // MatchLeaves fills the whole face.
    // The neighbour has left nothing if it is out of view, or outside the grid.
    const CachedFace& face = CacheOf(cube, axis);
    const bool is_cached = face.build == build_ && face.place == neighbour.place[axis];
    for (int i = 0; i < 4; ++i) {
      const int point = kMiddle - kStep[axis] + kFacePoints[axis][i];
      lattice[point] = is_cached ? face.values[i] : Sample(cube, point);
    }
  }

  void CacheUpperFace(const Cube& cube, int axis, const Lattice& lattice) const {
    CachedFace& face = CacheOf(cube, axis);
    face.build = build_;
    face.place = cube.place[axis];
    for (int i = 0; i < 4; ++i) face.values[i] = lattice[kMiddle + kStep[axis] + kFacePoints[axis][i]];
  }

  /// A leaf sees only the corners of what it shares with this cube, so the points between them have to follow
  /// from those. Does the two faces across an axis and the four edges along it.
  void MatchLeaves(const Cube& cube, int axis, Lattice& lattice) const {
    const auto [u_axis, v_axis] = kOtherAxes[axis];
    const int along = kStep[axis], u = kStep[u_axis], v = kStep[v_axis];
    for (const int side : {-1, 1}) {
      if (!cube.Neighbour(axis, side).IsLeaf()) continue;
      float* centre = &lattice[kMiddle + side * along];
      *centre = MiddlePoint(centre[-u - v], centre[u - v], centre[v - u], centre[u + v], surface_.threshold);
    }
    for (const int u_side : {-1, 1}) {
      const Cube beside = cube.Neighbour(u_axis, u_side);
      for (const int v_side : {-1, 1}) {
        if (beside.IsLeaf() || cube.Neighbour(v_axis, v_side).IsLeaf() ||
            beside.Neighbour(v_axis, v_side).IsLeaf()) {
          float* middle = &lattice[kMiddle + u_side * u + v_side * v];
          *middle = (middle[-along] + middle[along]) / 2;
        }
      }
    }
  }

  const Isosurface& surface_;
  const Frustum& frustum_;
  std::vector<IsoVertex>& vertices_;
  const std::uint64_t build_ = ++builds;
};

}  // namespace

void BuildCubeGrid(const Isosurface& surface, const GridView& view, std::vector<IsoVertex>& vertices) {
  vertices.clear();
  if (!view.eye.IsFinite() || !std::isfinite(view.reach) || view.reach <= 0) return;
  GridBuilder(surface, view.frustum, vertices).Visit({view.eye, view.reach, 0, {}}, {});
}

}  // namespace veltrim
