#include "terrain/ground/toast.h"

#include <algorithm>
#include <cmath>

namespace veltrim::toast {

Roots UnitRoots(int size) {
  const float last = static_cast<float>(size), middle = static_cast<float>(size / 2);
  // Column 0 shares its points with the last column, which lies on the far side of the sphere.
  const float first_column = 1;
  const Vector south{0, -1, 0};
  return {{{{0, 1, 0}, {middle, middle}},
           {{1, 0, 0}, {last, middle}},
           {{0, 0, 1}, {middle, last}},
           {{-1, 0, 0}, {0, middle}},
           {{0, 0, -1}, {middle, first_column}},
           {south, {last, last}},
           {south, {0, last}},
           {south, {0, first_column}},
           {south, {last, first_column}}}};
}

std::array<Face, 8> RootFaces(const Roots& roots) {
  const auto face = [&](int a, int b, int c) { return Face{roots[a], roots[b], roots[c]}; };
  return {face(0, 1, 2), face(0, 2, 3), face(0, 3, 4), face(0, 4, 1),
          face(2, 1, 5), face(3, 2, 6), face(4, 3, 7), face(1, 4, 8)};
}

GridPlace AmongPoints(const GridPlace& place, int quarter_size) {
  const float q = static_cast<float>(quarter_size);
  if (place.column >= q) return place;
  // Exact on powers of two: the places there are 1 + k (q - 1) / q, which this turns into k.
  return {place.row, (place.column - 1) * q / (q - 1)};
}

GridPlace HeightPlace(const GridPlace& place, int quarter_size) {
  const GridPlace among = AmongPoints(place, quarter_size);
  return {among.row, std::max(among.column, 1.f)};
}

GridPoint PointUnderPixel(int x, int y, int quarter_size) {
  const int quadrant = x / quarter_size, within = x % quarter_size;
  const float q = static_cast<float>(quarter_size), latitude = static_cast<float>(y);
  const float r = static_cast<float>(within);
  // How much nearer to the centre the octahedron's equator is here than at its corners.
  const float flattening = std::sqrt(r * r + (q - r) * (q - r)) / q;
  // The longitude, from the grid's middle column.
  const float turn = quadrant % 2 == 0 ? r : q - r;

  // A circle of latitude is a diamond: `steps` from the north pole along rows and columns together.
  int steps, across;
  if (y <= quarter_size) {
    steps = static_cast<int>(latitude / (((q - latitude) * flattening + latitude) / q));
    across = static_cast<int>(turn * steps / q);
  } else {
    steps =
        static_cast<int>(2 * q - (2 * q - latitude) / (((latitude - q) * flattening + 2 * q - latitude) / q));
    across = static_cast<int>(steps - turn * (steps - 2 * q) / q - q);
  }
  const int down = steps - across;
  return {quarter_size + (quadrant == 0 || quadrant == 3 ? down : -down),
          quarter_size + (quadrant < 2 ? across : -across)};
}

}  // namespace veltrim::toast
