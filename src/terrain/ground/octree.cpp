/*
 * Draws the meshes of nested boxes by distance and makes those near a sweep solid. Both walks
 * start at the root with a sphere around it, skip a box with everything inside when the sphere is
 * out of reach, and halve the radius at each step down. Boxes are kept in command space, so their
 * centres are flipped in z wherever GL space is needed. Drawing and sweeping share the list of
 * meshes shown to collisions, and each begins by hiding those left from before.
 */
#include "terrain/ground/octree.h"

#include <algorithm>
#include <cmath>

#include "core/scene/camera.h"
#include "terrain/ground/collider_builder.h"

namespace veltrim {
namespace {

/// From a block's GL space, where it spans -1..1, to the octree's.
Matrix BlockPlacement(const OcTreeChild& node) {
  const Vector half = node.HalfSize();
  Matrix placement;
  SetBasis(placement, {{half.x, 0, 0}, {0, half.y, 0}, {0, 0, half.z}});
  SetTranslation(placement, node.Centre().FlipZ());
  return placement;
}

void AddBlockTriangles(const OcTreeChild& node, const Mesh& block, ColliderBuilder& collider) {
  for (const auto& surface : block.surfaces) {
    const Geometry& geometry = surface->geometry();
    // The same stretch as in BlockPlacement, so that a block is solid where it is drawn.
    const auto placed = [&](int vertex) {
      return node.Centre().FlipZ() + geometry.Position(vertex).Times(node.HalfSize());
    };
    geometry.ForEachTriangle([&](int number, const Corners& corners) {
      collider.Add(placed(corners[2]), placed(corners[1]), placed(corners[0]), number);
    });
  }
}

}  // namespace

OcTree* OcTree::CreateOcTree(const Vector& half_size, Entity* parent) {
  Owned<OcTree> octree = Create<OcTree>("", parent);
  octree->root_node = OcTreeChild({}, half_size);
  return octree.release();
}

Entity* OcTree::StartCopy() { return new OcTree; }

void OcTree::FinishCopy(Entity& source, Entity* new_parent) {
  // The node alone: an octree has no ground of its own to copy.
  Entity::FinishCopy(source, new_parent);
  root_node = static_cast<OcTree&>(source).root_node.CopyChild();
}

void OcTree::OctreeMesh(Mesh* mesh, int level, const Vector& point, float near_range, float far_range) {
  // Taking an ancestor as a child would close a loop in the entity tree.
  if (IsWithin(mesh)) return;
  if (mesh) {
    mesh->EntityParent(this, true);
    mesh->HideEntity();
  }
  // Ranges are squared here because the walks compare squared distances.
  root_node.AddToOctree({mesh, false, near_range * near_range, far_range * far_range}, level, point);
}

void OcTree::OctreeBlock(Mesh* mesh, int level, const Vector& point, float near_range, float far_range) {
  if (IsWithin(mesh)) return;
  const OcTreeContent content{mesh, true, near_range * near_range, far_range * far_range};
  // The mesh is detached only after it has found a box; otherwise it keeps its parent.
  if (root_node.AddToOctree(content, level, point) && mesh) mesh->Detach();
}

float OcTree::RootRadius() const {
  const Vector half = root_node.HalfSize();
  // Half the diagonal of a cube on the longest side: halves of 10, 5 and 10 at scale 2 give about
  // 34.6.
  return std::sqrt(3.f) * std::max({half.x, half.y, half.z}) * LargestScale(mat);
}

void OcTree::UpdateTerrain(Camera& eye_camera) {
  HideCollisionMeshes();
  // The slots are used again, so one camera's list must be drawn before the next call overwrites
  // them.
  instance_count_ = 0;
  RenderChild(root_node, RootRadius(), eye_camera, ConvertPoint(eye_camera.WorldPosition(), nullptr, this));
}

void OcTree::RenderChild(const OcTreeChild& node, float radius, Camera& camera, const Vector& eye_position) {
  if (!camera.frustum.Sees({TransformPoint(mat, node.Centre().FlipZ()), radius})) return;
  // Measured in the octree's own space, so scaling the octree scales the ranges with it.
  const float distance2 = (node.Centre() - eye_position).LengthSquared();

  if (Mesh* mesh = node.content.mesh.get(); mesh && distance2 > node.content.near2) {
    if (node.content.block) {
      EnlistBlock(node, *mesh, camera);
    } else {
      mesh->Enlist(camera);
      mesh->HideEntity();
    }
  }
  // Independent of the near test, so ranges may overlap: with near 50 and far 100, at distance 70
  // both this mesh and the boxes inside are drawn.
  if (!(distance2 < node.content.far2)) return;
  for (const OcTreeChild& child : node.children) RenderChild(child, radius / 2, camera, eye_position);
}

void OcTree::EnlistBlock(const OcTreeChild& node, Mesh& block, Camera& camera) {
  // A deque leaves its elements in place when it grows at the end, so the render list's pointers
  // stay good.
  if (instance_count_ == instances_.size()) instances_.emplace_back();
  BlockInstance& instance = instances_[instance_count_++];
  const bool blended = block.Alpha();
  instance.mesh = &block;
  instance.world = mat * BlockPlacement(node);
  // See-through blocks are always sorted among the rest of the scene.
  instance.order = blended ? 0 : block.order;
  camera.RenderListAdd(instance, instance.order, blended);
}

void OcTree::BlockInstance::Render() {
  // The block may have been freed since it was listed.
  if (mesh) mesh->RenderAt(world, order);
}

void OcTree::NoteSweep(const CollisionInfo& info, const Transform& placement) {
  // The triangles are dropped; the walk is made for its side effect of showing the level meshes to
  // collisions.
  ColliderBuilder never_built(info, placement);
  TreeCheck(never_built);
}

void OcTree::TreeCheck(ColliderBuilder& collider) {
  HideCollisionMeshes();
  Coll_Child(root_node, RootRadius(), collider);
}

void OcTree::Coll_Child(const OcTreeChild& node, float radius, ColliderBuilder& collider) {
  if (!collider.Reaches(Sphere{node.Centre().FlipZ(), radius})) return;

  // A mesh that is drawn only from afar stands in for finer ones, and those are what is solid.
  constexpr double kNoNearRange = 1e-7;
  // A near range of 0 passes, while 0.001 squares to 1e-6 and does not.
  if (Mesh* mesh = node.content.mesh.get(); mesh && node.content.near2 < kNoNearRange) {
    if (node.content.block) {
      AddBlockTriangles(node, *mesh, collider);
    } else {
      collision_meshes_.push_back(mesh);
      mesh->ShowToCollisions(true);
    }
  }
  // The far range plays no part here, unlike in drawing.
  for (const OcTreeChild& child : node.children) Coll_Child(child, radius / 2, collider);
}

void OcTree::HideCollisionMeshes() {
  for (const WeakRef<Mesh>& mesh : collision_meshes_) {
    if (mesh) mesh->ShowToCollisions(false);
  }
  collision_meshes_.clear();
}

}  // namespace veltrim
