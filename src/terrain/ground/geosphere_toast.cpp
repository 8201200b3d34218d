// The grid keeps, for each of its points, the direction on the sphere whose ground that point holds: the
// map's pixel there, the texture coordinates and the normal.

#include <algorithm>
#include <cmath>

#include "terrain/ground/geosphere.h"

namespace veltrim {
namespace {

/// Twice the area of the triangle from, to, at in the grid's coordinates; positive when `at` is on the left.
float Turn(const GridPlace& from, const GridPlace& to, const GridPlace& at) {
  return (to.row - from.row) * (at.column - from.column) - (to.column - from.column) * (at.row - from.row);
}

}  // namespace

void Geosphere::EquirectangularToTOAST() {
  std::vector<bool> filled(vertex_records.size());
  TOASTsub([&](const toast::Face& leaf) {
    for (const toast::Corner& corner : {leaf.p2, leaf.p1, leaf.p0}) {
      const std::size_t point = heights.Index(corner.place);
      FaceDirection(point, corner.position);
      filled[point] = true;
    }
  });
  // Only a size that is no power of two leaves points between the corners. Point 0 is read for the south
  // pole's height alone, and the rest of column 0 belongs to the far side.
  if (std::find(filled.begin() + 1, filled.end(), false) == filled.end()) return;
  TOASTsub([&](const toast::Face& leaf) { FillBetweenCorners(leaf, filled); });
}

template <class Visit>
void Geosphere::TOASTsub(const Visit& visit) const {
  for (const toast::Face& face : toast::RootFaces(toast::UnitRoots(grid_size())))
    toast::ForEachSphericalQuarter(std::ilogb(quarter_size()), face, visit);
}

void Geosphere::FaceDirection(std::size_t point, const Vector& direction) {
  const double half_turns = std::atan2(direction.z, -direction.x) * (1 / kPi);
  Record& record = vertex_records[point];
  record.longitude = static_cast<float>((half_turns - 1) * 0.5) * grid_size();
  record.latitude =
      static_cast<float>(std::acos(std::clamp(direction.y, -1.f, 1.f)) * (1 / kPi)) * grid_size();
}

/// A point inside the leaf, as the heights are read, faces the mix of the leaf's corners that lies there.
void Geosphere::FillBetweenCorners(const toast::Face& leaf, std::vector<bool>& filled) {
  const GridPlace a = toast::AmongPoints(leaf.p0.place, quarter_size()),
                  b = toast::AmongPoints(leaf.p1.place, quarter_size()),
                  c = toast::AmongPoints(leaf.p2.place, quarter_size());
  const float area = Turn(a, b, c);
  if (area == 0) return;
  const float last = static_cast<float>(grid_size());
  const float top = std::floor(std::min({a.row, b.row, c.row})),
              bottom = std::ceil(std::max({a.row, b.row, c.row}));
  const float left = std::max(1.f, std::floor(std::min({a.column, b.column, c.column})));
  const float right = std::min(last, std::ceil(std::max({a.column, b.column, c.column})));

  // Points on an edge belong to the leaf that reaches them first; rounding may put them just outside.
  constexpr float kOnEdge = -1e-4f;
  for (float row = std::max(top, 0.f); row <= std::min(bottom, last); ++row) {
    for (float column = left; column <= right; ++column) {
      const GridPlace at{row, column};
      const float wa = Turn(b, c, at) / area, wb = Turn(c, a, at) / area, wc = Turn(a, b, at) / area;
      const std::size_t point = heights.Index(at);
      if (std::min({wa, wb, wc}) < kOnEdge || filled[point]) continue;
      FaceDirection(point,
                    (leaf.p0.position * wa + leaf.p1.position * wb + leaf.p2.position * wc).Normalized());
      filled[point] = true;
    }
  }
}

}  // namespace veltrim
