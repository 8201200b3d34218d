#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "terrain/ground/octree_child.h"
#include "terrain/ground/terrain.h"

namespace veltrim {

/// Nested boxes with meshes in them, which are drawn by their distance from the camera. It has no grid.
class OcTree : public Terrain, public HasUserdata<OcTree> {
 public:
  static OcTree* CreateOcTree(const Vector& half_size, Entity* parent);
  Entity* StartCopy() override;
  void FinishCopy(Entity& source, Entity* new_parent) override;

  /// The mesh becomes a hidden child, even where the point finds no box. Both of these leave an ancestor of
  /// the octree alone, and empty the box for a null mesh.
  void OctreeMesh(Mesh* mesh, int level, const Vector& point, float near_range, float far_range);
  /// Once placed the mesh is out of the tree, and the host's to free.
  void OctreeBlock(Mesh* mesh, int level, const Vector& point, float near_range, float far_range);

  void UpdateTerrain(Camera& eye_camera) override;
  /// The level meshes within reach are solid however the octree itself is tested.
  void NoteSweep(const CollisionInfo& info, const Transform& placement) override;

  OcTreeChild root_node;

 protected:
  /// Gives the triangles of the blocks within reach, and shows the level meshes there to collisions.
  void TreeCheck(ColliderBuilder& collider) override;

 private:
  /// A block in one box, for one camera.
  struct BlockInstance : Drawable {
    Vector SortPosition() const override { return Translation(world); }
    void Render() override;

    WeakRef<Mesh> mesh;
    Matrix world;
    int order = 0;
  };

  void RenderChild(const OcTreeChild& node, float radius, Camera& camera, const Vector& eye_position);
  void EnlistBlock(const OcTreeChild& node, Mesh& block, Camera& camera);
  void Coll_Child(const OcTreeChild& node, float radius, ColliderBuilder& collider);
  void HideCollisionMeshes();
  /// Of the sphere around the outermost box, in world units.
  float RootRadius() const;

  std::deque<BlockInstance> instances_;  // The render list points at the first `instance_count_`.
  std::size_t instance_count_ = 0;
  std::vector<WeakRef<Mesh>> collision_meshes_;
};

}  // namespace veltrim
