#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collision/geometry/frustum.h"
#include "collision/geometry/transform.h"
#include "core/base/list.h"
#include "core/base/matrix.h"
#include "core/base/recycled.h"
#include "core/base/weak_ref.h"
#include "core/scene/drawable.h"
#include "core/scene/entity_extras.h"
#include "core/scene/scene_walk.h"
#include "mesh/material/brush.h"

namespace veltrim {

class Camera;
class MeshCollider;
class Shader;
struct CollisionInfo;

struct FreeEntityOnExit {
  void operator()(Entity* entity) const;
};

/// An entity that is still being made: it is freed again unless its maker gets as far as release().
template <class Kind>
using Owned = std::unique_ptr<Kind, FreeEntityOnExit>;

/// A node of the scene. Vectors are in command space and matrices in GL space, where z is negated. What most
/// entities never set (a name, children, collision settings, animation) is made when it is first written.
class Entity : public Drawable, public WeakTarget, public Recycled {
 public:
  static inline StaticList<Entity> animate_list;
  static inline float tformed_x = 0, tformed_y = 0, tformed_z = 0;

  // ---- Life (entity.cpp)

  /// A new entity in the tree, at its parent's place. A null parent means the top level.
  template <class Kind>
  static Owned<Kind> Create(const char* class_name, Entity* parent) {
    Owned<Kind> entity(new Kind);
    entity->Enter(class_name, parent);
    return entity;
  }
  void Enter(const char* kind_name, Entity* new_parent);

  /// Copies the subtree, each entity once its children are copied, in stack space that does not grow with
  /// the depth. Null where the copy cannot be made.
  Entity* CopyEntity(Entity* new_parent);
  /// Frees the subtree, each entity after its children, in stack space that does not grow with the depth. A
  /// kind releases what is its own in its destructor.
  void FreeEntity();

  // ---- What a kind adds

  virtual void Update() {}
  /// For EntityInView; in GL world space.
  virtual Sphere BoundingSphere() { return {Translation(mat), std::abs(cull_radius)}; }
  /// The sphere that a camera must see before it calls Enlist; none for a kind that is never drawn. It is
  /// asked for again only after NoteMoved or SceneWalk::Invalidate.
  virtual std::optional<Sphere> DrawnSphere() { return std::nullopt; }
  /// Puts what the entity shows into the camera's render list.
  virtual void Enlist(Camera&) {}
  /// What it draws is about its own place.
  Vector SortPosition() const override { return Translation(mat); }
  /// The triangles that a sweep has to test when it meets the entity at that placement, in model command
  /// space; null for a kind without any.
  virtual const MeshCollider* CollisionTree(const CollisionInfo&, const Transform&) { return nullptr; }
  /// In place of CollisionTree when the entity is tested as a sphere or a box.
  virtual void NoteSweep(const CollisionInfo&, const Transform&) {}
  virtual void UpdateNormals() {}
  virtual void ShadeEntity(Shader*) {}

  // ---- The tree (entity_tree.cpp)

  /// Links the entity under a parent, or the root pivot for null, and takes the parent's world matrix.
  void AddParent(Entity* new_parent);
  /// Leaves the tree but keeps `parent`, until that is freed. From then on only the host frees the entity.
  void Detach();
  Entity* GetParent() const { return parent; }
  /// Whether `other` is this entity or an ancestor.
  bool IsWithin(const Entity* other) const;
  int CountChildren() const { return extras().child_count; }
  /// The children in order; an entity without any shares one empty list.
  const StaticList<Entity>& child_list() const { return extras().child_list; }
  /// Counts from 1; null out of range. Quick for a child next to the one asked for last.
  Entity* GetChild(int number);
  Entity* FindChild(std::string_view wanted_name);
  int CountAllChildren(int count = 0);
  Entity* GetChildFromAll(int number, int& counter, Entity* from = nullptr);
  /// For an entity in the tree: the one that follows it, parents first, or that follows all its descendants.
  /// Null at the end of the tree or, where `top` is given, of top's subtree.
  Entity* NextInTree(const Entity* top = nullptr) const {
    return child_list().empty() ? NextAfterSubtree(top) : child_list().front();
  }
  Entity* NextAfterSubtree(const Entity* top = nullptr) const;
  /// Visits the descendants parents first, without entering hidden ones.
  void UpdateAllEntities(void (*visit)(Entity*, Entity*), Entity* argument);

  /// Visits this entity and, if `recursive`, all its descendants, parents first. The visit must leave the
  /// tree as it is.
  template <class Visit>
  void ForEach(bool recursive, const Visit& visit) {
    visit(*this);
    if (!recursive) return;
    for (Entity* entity = NextInTree(this); entity; entity = entity->NextInTree(this)) visit(*entity);
  }

  void NameEntity(std::string new_name) {
    if (!new_name.empty() || !extras().name.empty()) EditExtras().name = std::move(new_name);
  }
  const std::string& name() const { return extras().name; }
  const char* EntityName() const { return name().c_str(); }
  const char* EntityClass() const { return class_name; }

  void HideEntity() { SetHide(true); }
  void ShowEntity() { SetHide(false); }
  /// Lifts the entity's own flag for Hidden, but not for the scene walk, which need not be told. It lasts
  /// until the flag is next set.
  void ShowToCollisions(bool shown) { shown_to_collisions_ = shown; }
  /// The entity's own flag.
  bool hide() const { return hide_; }
  /// Whether the entity or an ancestor is hidden.
  bool Hidden() const;

  // ---- The world matrix (entity_transform.cpp)

  Matrix MQ_GetMatrix() const;
  /// From the local values up the chain. A scale with a zero in it is left out.
  Matrix MQ_GetInvMatrix() const;
  Vector MQ_GetScaleXYZ() const;
  /// Recomputes the world matrices of the subtree.
  void MQ_Update();
  void UpdateMat() { MQ_Update(); }
  static void UpdateChildren(Entity* entity);
  /// Must follow a direct write to `mat`, and any other change to what DrawnSphere answers.
  void NoteMoved() {
    if (walk_place.current) SceneWalk::NoteMoved(*this);
  }
  /// Makes the present place the start of the next collision sweep.
  void RecordSweepStart();
  Vector OldPosition() const { return collision().OldPosition(); }

  void PositionEntity(Vector position, bool global = false);
  void MoveEntity(const Vector& step);
  void TranslateEntity(Vector step, bool global = false);
  void ScaleEntity(Vector scale, bool global = false);
  /// Angles are pitch, yaw and roll.
  void RotateEntity(const Vector& angles, bool global = false);
  void TurnEntity(const Vector& angles, bool global = false);
  /// A turn about any axis: the entity's own or, if `global`, its parent's.
  void MQ_Turn(float angle, const Vector& axis, bool global);
  void TransformEntity(const float* matrix);
  void EntityTransform(float* matrix) const;
  float* EntityMatrix() { return mat.data(); }

  Vector WorldPosition() const { return Translation(mat).FlipZ(); }
  Vector EntityPosition(bool global) const { return global ? WorldPosition() : Vector{px, py, pz}; }
  float EntityX(bool global) const { return EntityPosition(global).x; }
  float EntityY(bool global) const { return EntityPosition(global).y; }
  float EntityZ(bool global) const { return EntityPosition(global).z; }
  /// Global angles and scales are composed from the local values, not read from `mat`.
  Vector EntityAngles(bool global) const;
  float EntityPitch(bool global) const { return EntityAngles(global).x; }
  float EntityYaw(bool global) const { return EntityAngles(global).y; }
  float EntityRoll(bool global) const { return EntityAngles(global).z; }
  Vector EntityScale(bool global) const;
  float EntityScaleX(bool global) const { return EntityScale(global).x; }
  float EntityScaleY(bool global) const { return EntityScale(global).y; }
  float EntityScaleZ(bool global) const { return EntityScale(global).z; }
  /// The pitch, yaw and roll of a GL-space rotation.
  static Vector AnglesOf(const MMatrix& rotation);

  // ---- Between spaces (entity_spaces.cpp). A null entity stands for the world.

  static Vector ConvertPoint(const Vector& point, const Entity* src, const Entity* dest);
  static Vector ConvertVector(const Vector& vector, const Entity* src, const Entity* dest);
  /// These three also leave their result for TFormedX, TFormedY and TFormedZ.
  static Vector TFormPoint(const Vector& point, const Entity* src, const Entity* dest);
  static Vector TFormVector(const Vector& vector, const Entity* src, const Entity* dest);
  static Vector TFormNormal(const Vector& normal, const Entity* src, const Entity* dest);
  static float TFormedX() { return tformed_x; }
  static float TFormedY() { return tformed_y; }
  static float TFormedZ() { return tformed_z; }

  float EntityDistanceSquared(const Entity* other) const {
    return (Translation(other->mat) - Translation(mat)).LengthSquared();
  }
  float EntityDistance(const Entity* other) const { return std::sqrt(EntityDistanceSquared(other)); }
  float DeltaYaw(const Entity* target) const;
  float DeltaPitch(const Entity* target) const;
  void PointEntity(const Entity* target, float roll);
  void AlignToVector(const Vector& direction, int axis, float rate);
  /// Does nothing for the root pivot, or where the entity would become its own ancestor.
  void EntityParent(Entity* new_parent, bool global);

  // ---- Appearance (entity_appearance.cpp)

  void EntityColor(float red, float green, float blue, bool recursive);
  void EntityColor(float red, float green, float blue, float alpha, bool recursive);
  void EntityRed(float red, bool recursive);
  void EntityGreen(float green, bool recursive);
  void EntityBlue(float blue, bool recursive);
  void EntityAlpha(float alpha, bool recursive);
  void EntityShininess(float shininess, bool recursive);
  void EntityFX(int fx, bool recursive);
  void EntityBlend(int blend, bool recursive);
  void EntityTexture(Texture* texture, int frame, int index, bool recursive);
  void EntityOrder(int new_order, bool recursive);
  void PaintEntity(const Brush& paint) { brush = paint; }
  Brush* GetEntityBrush() const { return brush.Copy(); }

  // ---- Collisions and picks (collision/world/entity_collision.cpp)

  /// A negative type marks a moving destination. Types outside -99..99 are ignored.
  void EntityType(int type, bool recursive);
  int GetEntityType() const { return collision().collision_type; }
  void EntityRadius(float horizontal, float vertical);
  void EntityBox(const Vector& corner, const Vector& size);
  void EntityPickMode(int mode);
  void ResetEntity();
  int CountCollisions() const { return static_cast<int>(collision().impacts.size()); }
  /// Impacts count from 1; out of range these give zero or null.
  float CollisionX(int number) const { return Impact(number).x; }
  float CollisionY(int number) const { return Impact(number).y; }
  float CollisionZ(int number) const { return Impact(number).z; }
  float CollisionNX(int number) const { return Impact(number).nx; }
  float CollisionNY(int number) const { return Impact(number).ny; }
  float CollisionNZ(int number) const { return Impact(number).nz; }
  float CollisionTime(int number) const { return Impact(number).time; }
  Entity* CollisionEntity(int number) const { return Impact(number).ent.get(); }
  Surface* CollisionSurface(int number) const;
  int CollisionTriangle(int number) const { return Impact(number).tri; }
  /// An entity of that type which this one hit in the last update or, failing that, which hit this one.
  Entity* EntityCollided(int type) const;

  // ---- Animation (mesh/model/playback.cpp and sequences.cpp). A sequence that does not exist is ignored.

  void Animate(int mode, float speed, int sequence, int transition);
  /// Times count from the start of the sequence.
  void SetAnimTime(float time, int sequence);
  float AnimTime() const;
  int AnimLength() const;
  int AnimSeq() const { return playback().anim_seq; }
  bool Animating() const { return playback().anim_mode != AnimMode::stopped || playback().anim_trans != 0; }
  void SetAnimKey(float frame, bool position, bool rotation, bool scale);
  /// These three return the new sequence's number, or 0.
  int ExtractAnimSeq(int first, int last, int sequence);
  int AddAnimSeq(int length);
  int LoadAnimSeq(const std::string& file);  // In loaders/mesh_loading.cpp.

  // ---- What is made when it is first written (entity_extras.h)

  const EntityExtras& extras() const { return extras_ ? *extras_ : kNoExtras; }

  const CollisionState& collision() const { return extras().collision ? *extras().collision : kNoCollision; }
  CollisionState& EditCollision();
  const Playback& playback() const { return extras().playback ? *extras().playback : kNoPlayback; }
  Playback& EditPlayback();

  // ---- Fields. A drawn entity's first two cache lines hold what a frame reads, the third what the tree
  // and a free touch, and the last the local transform.

  int order = 0;
  Brush brush;
  Matrix mat;  ///< The world matrix.

  Entity* parent = nullptr;  ///< Null at the top level, except for the kinds that name the root pivot.

 private:
  ListLink<Entity> sibling_link_;  // In the parent's child_list or, once detached, its detached_children.
  std::unique_ptr<EntityExtras> extras_;

 public:
  const char* class_name = "";
  SceneWalk::Place walk_place = {0, false};
  bool show_deformed = false;  ///< Whether a mesh is drawn in its pose.

 private:
  bool hide_ = false;
  bool shown_to_collisions_ = false;
  bool detached_ = false;

 public:
  int anim = AnimKind::none;  ///< Only a mesh has any other.
  float cull_radius = 0;      ///< Negative when the host has fixed it.
  MMatrix rotmat;  ///< The local rotation, which may carry shear after a move from under a scaled parent.
  float px = 0, py = 0, pz = 0;
  float sx = 1, sy = 1, sz = 1;

 protected:
  /// The first step of copying this entity, before its children are copied: an entity of its kind with the
  /// defaults, outside the tree. Null where the kind can make no more.
  virtual Entity* StartCopy() = 0;
  /// The last step, on the entity that StartCopy made, once the copies of the source's children hang from it:
  /// it joins `new_parent` and takes what its kind copies. Here the node and its collision settings; the
  /// brush is not copied.
  virtual void FinishCopy(Entity& source, Entity* new_parent);
  /// What every copy takes: a place under `new_parent`, the transform, names and order.
  void CopyNodeFrom(Entity& source, Entity* new_parent);
  /// The culling radius, and the collision and pick settings with their lists.
  void CopyCollisionSettingsFrom(const Entity& source);

  virtual void SetBlend(int blend) { brush.blend = blend; }

 private:
  /// The inverse of the local transform alone, with the same rule for a zero scale.
  Matrix LocalInverse() const;
  void JoinParent(Entity* new_parent);
  void LeaveParent();
  void SetHide(bool hidden);
  void KeepWorldTransformUnder(const Entity* new_parent);
  CollisionImpact Impact(int number) const;
  bool HasSequence(int sequence) const { return sequence >= 0 && sequence <= playback().no_seqs; }
  int NewSequence(int first, int last);
  /// A sequence that starts at the last frame so far, and makes sequence 0 that much longer. 0 if it cannot
  /// be.
  int AppendSequence(int length);

  EntityExtras& EditExtras();

  static inline const EntityExtras kNoExtras{};
  static inline const CollisionState kNoCollision{};
  static inline const Playback kNoPlayback{};
};

inline void FreeEntityOnExit::operator()(Entity* entity) const { entity->FreeEntity(); }

}  // namespace veltrim
