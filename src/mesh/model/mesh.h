#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "collision/geometry/box.h"
#include "core/base/userdata.h"
#include "core/scene/entity.h"
#include "mesh/model/animated_surface.h"
#include "mesh/surface/surface.h"

namespace veltrim {

class SharedTree;

/// What only a mesh with animation has: the present pose of its surfaces, its bones and its baked frames.
struct MeshAnimation : Recycled {
  using BakedFrame = std::vector<AnimatedSurface::Positions>;  // For each animated surface.

  std::vector<AnimatedSurface> surfaces;  ///< The partners of as many of the mesh's surfaces, in order.
  std::vector<Joint> bones;               ///< Bone number k is entry k - 1.
  std::shared_ptr<const std::vector<BakedFrame>> baked_frames;
  int baked_frame = 0;
};

/// An entity with surfaces.
class Mesh : public Entity, public HasUserdata<Mesh> {
 public:
  /// The surface count of a mesh whose surfaces do not count as its own.
  static constexpr int kNotOwned = -1;

  // ---- Surfaces (mesh.cpp)

  static Mesh* CreateMesh(Entity* parent) { return New(parent).release(); }
  static Owned<Mesh> New(Entity* parent) { return Create<Mesh>("Mesh", parent); }

  /// The surface takes a copy of `paint`, which may be null.
  Surface* CreateSurface(const Brush* paint = nullptr);
  /// `surface` if it can take that many more vertices, and otherwise a further surface with its brush.
  Surface& SurfaceWithRoom(Surface& surface, int vertices);
  /// Must follow a direct change to `surfaces`.
  void NoteSurfacesChanged();
  int CountSurfaces() const { return surface_count; }
  bool OwnsSurfaces() const { return surface_count != kNotOwned; }
  /// Counts from 1, whoever owns the surfaces; null out of range.
  Surface* GetSurface(int number) const;

  /// The surfaces that the operations on a whole mesh reach: none, unless they are its own.
  const SurfaceList& OwnSurfaces() const;

  // ---- Bounds (mesh_bounds.cpp)

  /// The newest shape stamp of any surface. While `surfaces` stays the same, an equal stamp is an equal
  /// shape.
  std::uint64_t ShapeStamp() const;

  /// The box around the vertices in model command space; 1e9..-1e9 without any. Brings `cull_radius` up to
  /// date.
  Box GetBounds();
  /// From now on the box stays as given, whatever the surfaces hold.
  void FixBounds(const Box& box);
  void MeshCullRadius(float radius);
  float MeshWidth() { return GetBounds().Size().x; }
  float MeshHeight() { return GetBounds().Size().y; }
  float MeshDepth() { return GetBounds().Size().z; }

  // ---- Copies (mesh_copies.cpp)

  /// Geometry and surface brushes only, merged by brush.
  Mesh* CopyMesh(Entity* new_parent);
  /// A mesh that holds the very same surfaces. Bakes any animation first, and gives null if that fails.
  Mesh* RepeatMesh(Entity* new_parent);
  Entity* StartCopy() override;
  void FinishCopy(Entity& source, Entity* new_parent) override;

  // ---- Drawing (mesh_drawing.cpp)

  /// Whether any surface is drawn with blending.
  bool Alpha() const;
  Sphere BoundingSphere() override;
  std::optional<Sphere> DrawnSphere() override { return BoundingSphere(); }
  void Enlist(Camera& camera) override;
  void Render() override { RenderAt(DrawMatrix(), order); }
  /// Draws as if the mesh had that world matrix and order.
  void RenderAt(const Matrix& world, int draw_order);
  /// Draws the bare triangles under GL's present matrices and state, for the stencil buffer.
  void UpdateShadow();
  void ShadeEntity(Shader* shader) override;

  // ---- Operations on the whole mesh, in its own command space (mesh_operations.cpp)

  void FlipMesh();
  void PaintMesh(const Brush& paint);
  void MeshColor(float red, float green, float blue);
  void MeshColor(float red, float green, float blue, float alpha);
  void MeshRed(float red);
  void MeshGreen(float green);
  void MeshBlue(float blue);
  void MeshAlpha(float alpha);
  void ScaleMesh(const Vector& scale);
  void RotateMesh(float pitch, float yaw, float roll);
  void PositionMesh(const Vector& offset);
  void FitMesh(Vector corner, Vector size, bool uniform);
  /// The matrix is in GL space. Normals are not made unit length again.
  void TransformMesh(const Matrix& matrix);
  void UpdateNormals() override;

  // ---- Merging (mesh_merging.cpp)

  /// Appends this mesh's geometry to `dest`, which may be this mesh.
  void AddMesh(Mesh* dest);
  /// Appends this mesh and every mesh below it to `target`, in world space, and leaves them transformed.
  void CollapseAnimMesh(Mesh* target);
  /// The same for only the meshes below `entity`.
  static void CollapseChildren(Entity& entity, Mesh* target);

  // ---- Model files (loaders/mesh_loading.cpp). The end of the name chooses the reader; null on failure.

  /// With its hierarchy, bones and animation.
  static Mesh* LoadAnimMesh(const std::string& file, Entity* parent);
  /// As one static mesh.
  static Mesh* LoadMesh(const std::string& file, Entity* parent);

  // ---- Collision geometry (mesh_collision.cpp)

  /// The tree over all surfaces, built anew if their shape has changed. Valid until the next call.
  const MeshCollider& TreeCheck();
  const MeshCollider* CollisionTree(const CollisionInfo&, const Transform&) override { return &TreeCheck(); }
  /// Whether any two of the meshes' triangles cross or touch in the world.
  bool MeshesIntersect(Mesh* other);

  // ---- Bones and animation (mesh_animation.cpp)

  /// Null for an entity that is not a mesh with some kind of animation.
  static Mesh* IfAnimated(Entity* entity) {
    return entity->anim != AnimKind::none ? static_cast<Mesh*>(entity) : nullptr;
  }
  /// Gives every surface that the mesh has by now an animated copy.
  void StartAnimation(int kind, int last_frame);
  Bone* CreateBone(Entity* new_parent);
  /// A surface number out of range means the last animated one. A missing vertex or bone changes nothing.
  void SkinMesh(int surface_number, int vertex, const VertexSkin& skin);
  /// Clamped to the frames that were baked.
  void ShowBakedFrame(int frame);
  /// Where the vertices of surfaces[index] are drawn: in the present pose, or else where the surface has
  /// them. Laid out like its `positions`, and as long.
  const std::vector<float>& DrawnPositions(std::size_t index) const;
  /// Appends the bones below an entity, depth first.
  static void CopyBonesList(Entity& entity, std::vector<Bone*>& list);

  const std::vector<AnimatedSurface>& anim_surfaces() const { return animation().surfaces; }
  std::vector<AnimatedSurface>& EditAnimSurfaces() { return EditAnimation().surfaces; }
  const std::vector<Joint>& bones() const { return animation().bones; }
  std::vector<Joint>& EditBones() { return EditAnimation().bones; }

  template <class Visit>
  void ForEachAnimated(Visit visit) {
    if (!animation_) return;
    std::vector<AnimatedSurface>& animated = animation_->surfaces;
    for (std::size_t at = 0; at < animated.size(); ++at) visit(animated[at], *surfaces[at]);
  }
  template <class Visit>
  void ForEachBone(Visit visit) {
    for (const auto& joint : bones()) {
      if (joint.bone) visit(*joint.bone);
    }
  }

  // ---- Booleans (collision/world/csg.cpp)

  Mesh* MeshCSG(Mesh* other, int method);

  // ---- Primitives (primitives.cpp, round_primitives.cpp). Segments outside 3..100 give null.

  static Mesh* CreateQuad(Entity* parent);
  static Mesh* CreatePlane(Entity* parent);
  static Mesh* CreateCube(Entity* parent);
  static Mesh* CreateSphere(int segments, Entity* parent);
  static Mesh* CreateCylinder(int segments, bool solid, Entity* parent);
  static Mesh* CreateCone(int segments, bool solid, Entity* parent);

  // ---- Fields

  // What a free touches comes first.
  SurfaceList surfaces;
  int surface_count = 0;  ///< How many there are, or kNotOwned.

 private:
  std::unique_ptr<MeshAnimation> animation_;
  std::shared_ptr<const SharedTree> collision_tree_;

 protected:
  /// What the surfaces are drawn under.
  virtual const Matrix& DrawMatrix() const { return mat; }
  void SetBlend(int blend) override;

 private:
  static inline const MeshAnimation kNoAnimation{};

  const MeshAnimation& animation() const { return animation_ ? *animation_ : kNoAnimation; }
  MeshAnimation& EditAnimation();
  gl::Batch DrawnBatch(std::size_t index);
  /// Replaces bones or key frames by one pose for every frame. False, with no change, if that is too much.
  bool BakeFrames();
  void CopyAnimationFrom(const Mesh& source);
  /// Each bone below the source gives its number to its copy; any other leaves a gap.
  void CopySkeletonFrom(const Mesh& source, const std::vector<Bone*>& bones_below_source);
  Box StoredBounds() const { return {{min_x, min_y, min_z}, {max_x, max_y, max_z}}; }
  void SetBounds(const Box& box);
  void CopyBoundsFrom(const Mesh& source);

  bool bounds_dirty_ = true;
  bool bounds_fixed_ = false;
  bool known_to_surfaces_ = false;       // As a dependent of each.
  std::uint64_t bounds_checked_at_ = 0;  // No shape stamp up to this one makes the bounds stale.
  float min_x = 0, min_y = 0, min_z = 0, max_x = 0, max_y = 0, max_z = 0;
  std::uint64_t tree_checked_at_ = 0;  // The latest shape stamp when the tree was last found to be right.
};

}  // namespace veltrim
