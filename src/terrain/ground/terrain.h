#pragma once

#include <array>
#include <string>
#include <vector>

#include "collision/geometry/mesh_collider.h"
#include "core/base/userdata.h"
#include "core/scene/entity.h"
#include "core/scene/global.h"
#include "terrain/ground/height_grid.h"

namespace veltrim {

class ColliderBuilder;
class TriangleStream;

/// A square heightmap, and the base of every kind that keeps no triangles: each camera and each sweep gets
/// its own, the finer the nearer to it. Grid point (x, z) lies at (x, vertical_scale * height, z) in the
/// entity's GL space.
class Terrain : public Entity, public HasUserdata<Terrain> {
 public:
  static inline StaticList<Terrain> terrain_list;

  // ---- The grid (terrain.cpp)

  Terrain() { terrain_list.PushBack(this, terrain_link_); }
  /// A size below 1 gives a terrain without a grid.
  static Terrain* CreateTerrain(int size, Entity* parent) { return New(size, parent).release(); }
  /// An image that cannot be read gives a flat terrain.
  static Terrain* LoadTerrain(const std::string& file, Entity* parent);
  Entity* StartCopy() override;
  void FinishCopy(Entity& source, Entity* new_parent) override;

  /// Cells along each side.
  int grid_size() const { return heights.size(); }
  void ModifyTerrain(int x, int z, float height) { heights.Set(x, z, height); }
  float TerrainHeight(int x, int z) const { return heights.Contains(x, z) ? heights.At(x, z) : 0; }
  /// These three take a point of the world and answer in the terrain's command space.
  float TerrainX(const Vector& point) const { return TFormPoint(point, nullptr, this).x; }
  float TerrainY(const Vector& point) const;
  float TerrainZ(const Vector& point) const { return TFormPoint(point, nullptr, this).z; }
  /// In the entity's space, over a place on the grid: what TerrainY gives, and the height of each corner
  /// that drawing, sweeps and picks put there. A corner splits an edge in half, so on a grid whose size is
  /// not a power of two it often lies between grid points.
  float GroundHeight(const GridPlace& at) const { return vertical_scale * heights.Interpolated(at); }
  void UpdateNormals() override;

  // ---- Drawing and colliding (terrain.cpp)

  /// Without limit, since the triangulation does the culling.
  std::optional<Sphere> DrawnSphere() override { return Sphere{{}, Box::kInfinity}; }
  void Enlist(Camera& camera) final { UpdateTerrain(camera); }
  /// Lists what that camera is to draw of the entity.
  virtual void UpdateTerrain(Camera& eye_camera);
  void Render() override;
  void ShadeEntity(Shader* new_shader) override { shader = new_shader; }
  /// Only what this sweep may touch; the next call replaces it.
  const MeshCollider* CollisionTree(const CollisionInfo& info, const Transform& placement) override;

  // ---- Fields

  static constexpr int kMaxDepth = 20;

  HeightGrid heights;
  float vertical_scale = 30;
  /// By depth, how near the eye must be for a triangle to split. None splits where it is 0, as at kMaxDepth.
  std::array<float, kMaxDepth + 1> lod_thresholds{};
  std::vector<Vector> grid_normals;  ///< One for each height, not of unit length.
  Shader* shader = Global::ambient_shader;
  MeshCollider collision_tree;

 protected:
  /// The grid and how it looks.
  void CopyGroundFrom(const Terrain& source);

  // ---- Triangles (terrain_triangles.cpp)

  /// Only for a grid that is not empty.
  virtual void RecreateROAM(TriangleStream& stream) const;
  virtual void TreeCheck(ColliderBuilder& collider);

 private:
  static Owned<Terrain> New(int size, Entity* parent);
  void SetThresholds();

  ListLink<Terrain> terrain_link_;
};

}  // namespace veltrim
