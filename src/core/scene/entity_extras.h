#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/base/list.h"
#include "core/base/matrix.h"
#include "core/base/recycled.h"
#include "core/scene/collision_impact.h"
#include "core/scene/sequence_frames.h"

namespace veltrim {

class Entity;

struct AnimKind {
  static constexpr int none = 0, bones = 1, vertex_keys = 2, baked = 64;
};

struct AnimMode {
  static constexpr int held = -1, stopped = 0, loop = 1, ping_pong = 2, one_shot = 3, by_hand = 4;
};

/// An entity's collision and pick settings, and what its last collision update found. An entity that never
/// had a type, a radius, a box or a pick mode reads the defaults.
struct CollisionState : Recycled {
  Vector OldPosition() const { return {old_x, old_y, old_z}; }
  /// The ellipsoid that the entity is swept as, in world units along x, y and z.
  Vector Radii() const { return {radius_x, radius_y, radius_x}; }

  int collision_type = 0;
  bool dynamic = false;  ///< Once given a negative type, it is swept from old_mat to mat.
  int pick_mode = 0;
  float radius_x = 1, radius_y = 1;
  float box_x = -1, box_y = -1, box_z = -1, box_w = 2, box_h = 2, box_d = 2;
  // Setting a type records these, so an entity without a type has no need of them.
  float old_x = 0, old_y = 0, old_z = 0;  ///< Where the next collision sweep starts.
  Matrix old_mat;
  float new_x = 0, new_y = 0, new_z = 0;  ///< Where the last collision update put the entity.
  std::vector<CollisionImpact> impacts;
  ListLink<Entity> type_link, pick_link;
};

/// Where an entity is in its animation sequences. Only a mesh with animation sets it.
struct Playback : Recycled {
  bool anim_update = false;  ///< Whether UpdateWorld moves it on.
  int anim_mode = AnimMode::stopped;
  float anim_time = 0;  ///< An absolute frame number; during a transition its weight, from 0 to 1.
  float anim_speed = 0;
  int anim_seq = 0, anim_trans = 0, anim_dir = 1;
  int no_seqs = 0;  ///< The number of the last sequence.
  SequenceFrames anim_seqs_first, anim_seqs_last;
  ListLink<Entity> animate_link;
};

/// The part of an entity that most entities never write: a leaf without a name, a type or animation has
/// none, and reads these defaults.
struct EntityExtras : Recycled {
  std::string name;
  StaticList<Entity> child_list;
  int child_count = 0;
  int cursor_number = 0;  ///< The child that GetChild gave last; 0 for none.
  Entity* cursor_child = nullptr;
  StaticList<Entity> detached_children;
  std::unique_ptr<CollisionState> collision;
  std::unique_ptr<Playback> playback;
};

}  // namespace veltrim
