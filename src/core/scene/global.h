#pragma once

#include "core/base/color.h"

namespace veltrim {

class Camera;
class Entity;
class Pivot;
class Shader;

using FrameCallback = void (*)(void* userdata);

/// The world's settings, and the frame loop (core/frame/world.cpp).
class Global {
 public:
  /// Sets the fixed GL state on the host's current context.
  static void Graphics();
  static void AntiAlias(bool on);
  static void Wireframe(bool on);
  static void AmbientLight(float red, float green, float blue) {
    ambient_red = red, ambient_green = green, ambient_blue = blue;
  }
  static Color AmbientColor() { return {ambient_red, ambient_green, ambient_blue, 1}; }

  // A null function means none.
  static void PreUpdateCalback(FrameCallback call, void* data) {
    PreUpdateCB = call, PreUpdateUserdata = data;
  }
  static void PostUpdateCalback(FrameCallback call, void* data) {
    PostUpdateCB = call, PostUpdateUserdata = data;
  }
  static void PreRenderCalback(FrameCallback call, void* data) {
    PreRenderCB = call, PreRenderUserdata = data;
  }
  static void PostRenderCalback(FrameCallback call, void* data) {
    PostRenderCB = call, PostRenderUserdata = data;
  }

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
  static inline float ambient_red = 0.5f, ambient_green = 0.5f, ambient_blue = 0.5f;
  /// What new surfaces and terrains are shaded with.
  static inline Shader* ambient_shader = nullptr;
  /// Whether the camera being rendered has fog.
  static inline bool fog_enabled = false;
  static inline bool Shadows_enabled = false;
  /// The camera being rendered, or the last one that was; null once that is freed.
  static inline Camera* camera_in_use = nullptr;
  /// Holds the top-level entities. It is never freed.
  static Pivot* const root_ent;

  static inline FrameCallback PreUpdateCB = nullptr, PostUpdateCB = nullptr;
  static inline FrameCallback PreRenderCB = nullptr, PostRenderCB = nullptr;
  static inline void *PreUpdateUserdata = nullptr, *PostUpdateUserdata = nullptr;
  static inline void *PreRenderUserdata = nullptr, *PostRenderUserdata = nullptr;
};

}  // namespace veltrim
