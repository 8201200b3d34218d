#pragma once

#include <memory>
#include <string>

#include "mesh/model/mesh.h"

namespace veltrim {

struct ViewMode {
  static constexpr int facing = 1, free = 2, unrolled = 3, upright = 4;
};

struct RenderMode {
  static constexpr int mesh = 1, batched = 2, point = 3;
};

/// What the host sets on a sprite, and what a copy takes over.
struct SpriteSettings {
  int render_mode = RenderMode::mesh;  ///< Any other mode is a mesh that keeps its last sprite_matrix.
  int view_mode = ViewMode::facing;    ///< Any other mode is free.
  float roll_angle = 0;
  float roll_cos = 1, roll_sin = 0;  ///< Of roll_angle, since every frame needs them.
  float sprite_scale_x = 1, sprite_scale_y = 1;
  float handle_x = 0, handle_y = 0;
  Matrix sprite_matrix;  ///< From the quad to GL world space, for the camera that last saw the sprite.
};

/// A quad over -1..1 that each camera turns towards itself. Copies hold the very same surface.
class Sprite : public Mesh, public SpriteSettings, public HasUserdata<Sprite> {
 public:
  static constexpr int kCorners = 4;

  // ---- Life and settings (sprite.cpp)

  static Sprite* CreateSprite(Entity* parent) { return New(parent).release(); }
  /// The sprite is additive unless `flags` ask for alpha or a mask.
  static Sprite* LoadSprite(const std::string& file, int flags, Entity* parent);
  Entity* StartCopy() override;
  void FinishCopy(Entity& source, Entity* new_parent) override;

  void RotateSprite(float angle);
  void ScaleSprite(float x, float y);
  void HandleSprite(float x, float y);
  void SpriteViewMode(int mode);
  void SpriteRenderMode(int mode);
  /// Shows a rectangle of an atlas. All sizes are pixels.
  void SpriteTexCoords(int x, int y, int width, int height, int tex_w, int tex_h, int set);
  void SpriteVertexColor(int vertex, float red, float green, float blue);

  /// Has at least kCorners vertices: it is the plain quad where the host has cleared the sprite's own.
  const Geometry& Quad() const {
    return (surface_->CountVertices() >= kCorners ? *surface_ : *plain_quad_).geometry();
  }

  // ---- Drawing (sprite_drawing.cpp)

  /// Comes before the camera's walk.
  static void BeginPass(const Camera& camera);
  Sphere BoundingSphere() override;
  std::optional<Sphere> DrawnSphere() override;
  void Enlist(Camera& camera) override;

 protected:
  const Matrix& DrawMatrix() const override { return sprite_matrix; }

 private:
  static Owned<Sprite> New(Entity* parent);

  /// Builds sprite_matrix for the camera of this pass. Unless the sprite is free, `mat` is turned too.
  void UpdateSprite();
  /// `world` with the roll, the scale and the handle applied.
  Matrix Shaped(const Matrix& world) const;
  Sphere QuadSphere();

  Surface* surface_ = nullptr;  // The first of `surfaces`, one cache miss nearer.
  // Never edited. All sprites' surfaces start as copies of it, and so share its arrays and GL buffers.
  std::shared_ptr<const Surface> plain_quad_;
};

}  // namespace veltrim
