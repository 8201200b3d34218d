#pragma once

// TOAST lays a square grid over a sphere by unfolding an octahedron: the north pole is the square's centre,
// the equator the diamond around it, and the south pole all four corners.

#include <array>

#include "collision/geometry/vector.h"
#include "terrain/ground/height_grid.h"

namespace veltrim::toast {

struct Corner {
  Vector position;  ///< In GL space, from the sphere's centre.
  GridPlace place;
};

/// Clockwise from outside.
struct Face {
  Corner p0, p1, p2;
};

/// The middles of a face's edges, at first on the straight lines between its corners.
struct Middles {
  explicit Middles(const Face& face)
      : m01(Between(face.p0, face.p1)), m12(Between(face.p1, face.p2)), m02(Between(face.p0, face.p2)) {}

  template <class Visit>
  void ForEach(const Visit& visit) {
    visit(m01), visit(m12), visit(m02);
  }

  /// The four faces that they cut `face` into.
  template <class Visit>
  void ForEachQuarter(const Face& face, const Visit& visit) const {
    visit(Face{face.p2, m02, m12});
    visit(Face{face.p1, m12, m01});
    visit(Face{face.p0, m01, m02});
    visit(Face{m02, m01, m12});
  }

  Corner m01, m12, m02;

 private:
  static Corner Between(const Corner& a, const Corner& b) {
    return {(a.position + b.position) * 0.5f, GridPlace::Between(a.place, b.place)};
  }
};

/// Quarters `face` `depth` times, with every new corner on the unit sphere, and visits the faces that result
/// in order. Their corners are the lattice whose directions the grid keeps.
template <class Visit>
void ForEachSphericalQuarter(int depth, const Face& face, const Visit& visit) {
  if (depth < 1) return visit(face);
  Middles middles(face);
  middles.ForEach([](Corner& middle) { middle.position = middle.position.Normalized(); });
  middles.ForEachQuarter(face,
                         [&](const Face& quarter) { ForEachSphericalQuarter(depth - 1, quarter, visit); });
}

/// The octahedron's corners, of unit length: the north pole, the equator from +x through +z, and the south
/// pole four times. `size` is the side of the grid.
using Roots = std::array<Corner, 9>;
Roots UnitRoots(int size);
std::array<Face, 8> RootFaces(const Roots& roots);

/// Where a corner lies among the grid points, as ModifyGeosphere spreads the map's pixels over them. The
/// faces at -z have their edge at column 1, since column 0 shares its points with the far side, yet the
/// pixels there spread over columns 0 to `quarter_size`; so their places are stretched back. On powers of two
/// every corner then lies on a grid point, the one at or before its place.
GridPlace AmongPoints(const GridPlace& place, int quarter_size);
/// The same, with the columns before 1 read as column 1, since column 0 holds the far side: where the
/// heights under a corner lie.
GridPlace HeightPlace(const GridPlace& place, int quarter_size);

struct GridPoint {
  int row, column;
};

/// The grid point under a pixel of an equirectangular map, which is 4 x `quarter_size` wide and has the poles
/// in rows 0 and 2 x `quarter_size`. The pixel must lie in the map.
GridPoint PointUnderPixel(int x, int y, int quarter_size);

}  // namespace veltrim::toast
