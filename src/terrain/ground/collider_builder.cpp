/*
 * Sifts an entity's triangles by testing their boxes against the sweep's path, taken into the
 * entity's GL space. The mirror in to_world_ lets callers stay in that space, while kept triangles
 * are flipped back for the collider.
 */
#include "terrain/ground/collider_builder.h"

namespace veltrim {
namespace {

MeshInfo mesh_info;

constexpr Transform kFlipZ{{{1, 0, 0}, {0, 1, 0}, {0, 0, -1}}, {}};

}  // namespace

ColliderBuilder::ColliderBuilder(const CollisionInfo& info, const Transform& placement)
    : info_(info),
      to_world_(placement * kFlipZ),
      path_(info.move_line, info.radius, info.scale_tform * to_world_),
      eye_position_(to_world_.Inverse() * info.SweepStart()),
      moves_(info.move_line.dir != Vector{}),
      triangles_(mesh_info) {
  // The storage still holds the previous builder's triangles.
  triangles_.Clear();
}

bool ColliderBuilder::Reaches(const Box& box) const {
  if (!moves_ || !path_.IsValid() || !box.Overlaps(path_.region())) return false;
  // The path tests four boxes at once; only the first is filled and its bit read.
  FourBoxes boxes;
  boxes.Set(0, box);
  Float4 enter;
  return path_.Enters(boxes, 1, enter) & 1;
}

bool ColliderBuilder::Reaches(const Sphere& sphere) const {
  return moves_ && info_.MayReach({to_world_ * sphere.centre, sphere.radius});
}

void ColliderBuilder::Add(const Vector& a, const Vector& b, const Vector& c, int index) {
  // Mirroring z reverses the winding, so the corners go in backwards.
  if (Reaches(Box::Around(a, b, c))) triangles_.AddTriangle(c.FlipZ(), b.FlipZ(), a.FlipZ(), 0, index);
}

}  // namespace veltrim
