#pragma once

#include "core/base/color.h"

namespace veltrim {

class Camera;
class Entity;
class Pivot;
class Shader;

/// A host's function with the pointer that it wants back.
struct FrameCallback {
  void (*function)(void*) = nullptr;
  void* userdata = nullptr;

  void operator()() const {
    if (function) function(userdata);
  }
};

/// The world's settings, and the frame loop (core/frame/world.cpp).
class Global {
 public:
  /// Sets the fixed GL state on the host's current context.
  static void Graphics();
  static void AntiAlias(bool on);
  static void Wireframe(bool on);
  static void AmbientLight(float red, float green, float blue) { ambient = {red, green, blue, 1}; }

  static void UpdateWorld(float speed);
  /// One step of an entity's animation (mesh/model/playback.cpp).
  static void UpdateEntityAnim(Entity& entity);
  static void RenderWorld();
  /// Frees what is in the tree and the textures that came from files. Everything else stays.
  static void ClearWorld(bool entities, bool textures);

  // The collision rules (collision/world/collision_pair.cpp).
  /// Adds a rule, or changes the one for the same two types. Types outside 0..99 are ignored.
  static void Collisions(int src_type, int dest_type, int method, int response);
  static void ClearCollisions();

  static inline int width = 640, height = 480;
  static inline float anim_speed = 1;
  static inline bool vbo_enabled = true;
  static constexpr int vbo_min_tris = 0;
  static inline Color ambient{0.5f, 0.5f, 0.5f, 1};
  /// What new surfaces and terrains are shaded with.
  static inline Shader* ambient_shader = nullptr;
  /// Whether the camera being rendered has fog.
  static inline bool fog_enabled = false;
  static inline bool Shadows_enabled = false;
  /// The camera being rendered, or the last one that was; null once that is freed.
  static inline Camera* camera_in_use = nullptr;
  /// Holds the top-level entities. It is never freed.
  static Pivot* const root_ent;

  static inline FrameCallback PreUpdateCB, PostUpdateCB, PreRenderCB, PostRenderCB;
};

}  // namespace veltrim
