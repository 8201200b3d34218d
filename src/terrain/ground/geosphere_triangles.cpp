// Each face of the octahedron is quartered for as long as it is near enough to the eye, and the new corners
// are pushed out to the ground.

#include <algorithm>
#include <cmath>

#include "terrain/ground/collider_builder.h"
#include "terrain/ground/geosphere.h"
#include "terrain/ground/triangle_stream.h"

namespace veltrim {
namespace {

using toast::Corner;
using toast::Face;

class Quadtree {
 public:
  Quadtree(const Geosphere& planet, const Vector& eye_position)
      : planet_(planet), eye_position_(eye_position) {}

  std::array<Face, 8> Roots() const {
    toast::Roots roots = toast::UnitRoots(planet_.grid_size());
    for (Corner& root : roots) {
      // The four south poles need one height to meet, and the root at -z reads the grid's very edge.
      const GridPlace read_at = root.position.y < 0   ? GridPlace{0, 0}
                                : root.position.z < 0 ? GridPlace{root.place.row, 0}
                                                      : root.place;
      root.position *= planet_.RadiusAt(planet_.heights.At(read_at));
    }
    return toast::RootFaces(roots);
  }

  /// `sight` is what the camera sees of the face that this one is a quarter of.
  void geosub(TriangleStream& stream, Sight sight, int depth, const Face& face) const {
    toast::Middles middles(face);
    bool splits = false;
    // A middle that is not near stays on its edge, where a neighbour that does not split still meets it.
    middles.ForEach([&](Corner& middle) {
      if (!IsNear(depth, middle.position)) return;
      PushToGround(middle);
      splits = true;
    });
    if (!splits) return stream.Add(VertexAt(face.p2), VertexAt(face.p1), VertexAt(face.p0));
    if (sight == Sight::kPart) sight = stream.Sees(Bounds(face));
    if (sight == Sight::kNothing) return;
    middles.ForEachQuarter(face, [&](const Face& quarter) { geosub(stream, sight, depth + 1, quarter); });
  }

  void c_col_tree_geosub(ColliderBuilder& collider, int depth, const Face& face) const {
    const Vector &p0 = face.p0.position, &p1 = face.p1.position, &p2 = face.p2.position;
    if (!IsNear(depth, (p2 + p1 + p0) / 3)) return collider.Add(p2, p1, p0);
    if (!collider.Reaches(Bounds(face))) return;
    toast::Middles middles(face);
    middles.ForEach([&](Corner& middle) { PushToGround(middle); });
    middles.ForEachQuarter(face,
                           [&](const Face& quarter) { c_col_tree_geosub(collider, depth + 1, quarter); });
  }

 private:
  bool IsNear(int depth, const Vector& point) const {
    return (point - eye_position_).LengthSquared() < planet_.lod_thresholds[depth];
  }

  /// A corner between grid points mixes the heights around it, so that every point of the map counts.
  void PushToGround(Corner& corner) const {
    const float rise = planet_.vertical_scale * planet_.HeightUnder(corner.place) + 1;
    corner.position = corner.position / (corner.position.Length() / planet_.grid_size() / rise);
  }

  TriangleStream::Vertex VertexAt(const Corner& corner) const {
    const Geosphere::Record& record = planet_.vertex_records[planet_.heights.Index(corner.place)];
    return {corner.position, record.normal, {record.longitude, record.latitude}};
  }

  /// Around all that the face can be split into: the part of its cone between the lowest and highest ground.
  Box Bounds(const Face& face) const {
    const HeightRange range =
        planet_.heights.RangeUnder(planet_.HeightPlace(face.p0.place), planet_.HeightPlace(face.p1.place),
                                   planet_.HeightPlace(face.p2.place));
    const float radii[] = {planet_.RadiusAt(range.low), planet_.RadiusAt(range.high)};
    const Vector a = face.p0.position.Normalized(), b = face.p1.position.Normalized(),
                 c = face.p2.position.Normalized();
    // No point of the flat triangle abc is nearer to the centre than this, so scaled it clears the bulge.
    const float sag = std::sqrt((1 + 2 * std::min({a.Dot(b), b.Dot(c), c.Dot(a)})) / 3);

    Box box = Box::Around(face.p0.position, face.p1.position, face.p2.position);
    for (const float radius : {std::min(radii[0], radii[1]), std::max(radii[0], radii[1]) / sag})
      box.Grow(Box::Around(a * radius, b * radius, c * radius));
    return box;
  }

  const Geosphere& planet_;
  const Vector eye_position_;
};

}  // namespace

void Geosphere::RecreateGeoROAM(TriangleStream& stream) const {
  const Quadtree tree(*this, stream.eye_position());
  for (const Face& face : tree.Roots()) tree.geosub(stream, Sight::kPart, 0, face);
}

void Geosphere::TreeCheck(ColliderBuilder& collider) {
  if (heights.empty()) return;
  const Quadtree tree(*this, collider.eye_position());
  for (const Face& face : tree.Roots()) tree.c_col_tree_geosub(collider, 0, face);
}

}  // namespace veltrim
