// A triangle bintree: the square is two right triangles, and each is halved through the middle of its
// hypotenuse for as long as that is near enough to the eye. After Duchaineau and others, "ROAMing Terrain"
// (1997), but built anew each time.

#include "terrain/ground/collider_builder.h"
#include "terrain/ground/terrain.h"
#include "terrain/ground/triangle_stream.h"

namespace veltrim {
namespace {

GridPlace PlaceOf(const Vector& point) { return {point.x, point.z}; }

/// Its triangles have the right angle at p1.
class Bintree {
 public:
  Bintree(const Terrain& terrain, const Vector& eye_position)
      : terrain_(terrain), eye_position_(eye_position) {}

  template <class Visit>
  void ForEachRoot(const Visit& visit) const {
    const float size = static_cast<float>(terrain_.grid_size());
    const Vector a = PointAt({0, size}), b = PointAt({size, size}), c = PointAt({size, 0}),
                 d = PointAt({0, 0});
    visit(a, b, c);
    visit(c, d, a);
  }

  /// `sight` is what the camera sees of the triangle that this one is half of.
  void drawsub(TriangleStream& stream, Sight sight, int depth, const Vector& p0, const Vector& p1,
               const Vector& p2) const {
    const Vector middle = Middle(p0, p2);
    if (!Splits(depth, middle)) return stream.Add(VertexAt(p0), VertexAt(p1), VertexAt(p2));
    if (sight == Sight::kPart) sight = stream.Sees(Bounds(p0, p1, p2));
    if (sight == Sight::kNothing) return;
    drawsub(stream, sight, depth + 1, p1, middle, p0);
    drawsub(stream, sight, depth + 1, p2, middle, p1);
  }

  void col_tree_sub(ColliderBuilder& collider, int depth, const Vector& p0, const Vector& p1,
                    const Vector& p2) const {
    const Vector middle = Middle(p0, p2);
    if (!Splits(depth, middle)) return collider.Add(p0, p1, p2);
    if (!collider.Reaches(Bounds(p0, p1, p2))) return;
    col_tree_sub(collider, depth + 1, p1, middle, p0);
    col_tree_sub(collider, depth + 1, p2, middle, p1);
  }

 private:
  Vector PointAt(const GridPlace& at) const { return {at.row, terrain_.GroundHeight(at), at.column}; }

  Vector Middle(const Vector& a, const Vector& b) const {
    return PointAt(GridPlace::Between(PlaceOf(a), PlaceOf(b)));
  }

  TriangleStream::Vertex VertexAt(const Vector& point) const {
    return {point, terrain_.grid_normals[terrain_.heights.Index(PlaceOf(point))], {point.x, point.z}};
  }

  bool Splits(int depth, const Vector& middle) const {
    constexpr double kThresholdPerSquaredDistance = 3e-9;
    return terrain_.lod_thresholds[depth] >
           (middle - eye_position_).LengthSquared() * kThresholdPerSquaredDistance;
  }

  /// Around all that the triangle can be split into.
  Box Bounds(const Vector& p0, const Vector& p1, const Vector& p2) const {
    const HeightRange range = terrain_.heights.RangeUnder(PlaceOf(p0), PlaceOf(p1), PlaceOf(p2));
    Box box = Box::Around(p0, p1, p2);
    box.min_pt.y = terrain_.vertical_scale * range.low;
    box.max_pt.y = terrain_.vertical_scale * range.high;
    return box;
  }

  const Terrain& terrain_;
  const Vector eye_position_;
};

}  // namespace

void Terrain::RecreateROAM(TriangleStream& stream) const {
  const Bintree tree(*this, stream.eye_position());
  tree.ForEachRoot([&](const auto&... corners) { tree.drawsub(stream, Sight::kPart, 0, corners...); });
}

void Terrain::TreeCheck(ColliderBuilder& collider) {
  if (heights.empty()) return;
  const Bintree tree(*this, collider.eye_position());
  tree.ForEachRoot([&](const auto&... corners) { tree.col_tree_sub(collider, 0, corners...); });
}

}  // namespace veltrim
