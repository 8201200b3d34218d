#include "mesh/model/mesh.h"
#include "mesh/model/shared_tree.h"

namespace veltrim {
namespace {

/// The test rounds differently each way round, and either may see a touch.
bool Meet(const TriangleCorners& a, const TriangleCorners& b) {
  return tri_tri_intersect(a, b) || tri_tri_intersect({b[2], b[1], b[0]}, {a[2], a[1], a[0]});
}

}  // namespace

const MeshCollider& Mesh::TreeCheck() {
  const std::uint64_t now = Surface::latest_shape_stamp();
  if (collision_tree_ && tree_checked_at_ != now && !collision_tree_->Matches(surfaces))
    collision_tree_.reset();
  if (!collision_tree_) collision_tree_ = SharedTree::For(surfaces);
  tree_checked_at_ = now;
  return collision_tree_->collider();
}

bool Mesh::MeshesIntersect(Mesh* other) {
  // Triangles that are all but touching count as touching.
  constexpr float kMargin = 1e-5f;
  const MeshCollider &mine = TreeCheck(), &theirs = other->TreeCheck();
  const Transform my_place = Transform::FromWorldMatrix(mat),
                  their_place = Transform::FromWorldMatrix(other->mat);

  return mine.AnyTriangleIn(
      (their_place * theirs.bounds()).Widened(kMargin), my_place, [&](const TriangleCorners& a) {
        return theirs.AnyTriangleIn(Box::Around(a[0], a[1], a[2]).Widened(kMargin), their_place,
                                    [&](const TriangleCorners& b) { return Meet(a, b); });
      });
}

}  // namespace veltrim
