#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/scene/camera.h"
#include "terrain/sprites/particle_batch.h"
#include "terrain/sprites/sprite.h"
#include "terrain/sprites/sprite_batch.h"

namespace veltrim {
namespace {

// What the view modes turn a sprite to in this pass.
Matrix facing_turn, unrolled_turn, upright_turn;

/// Facing sprites take on the camera's scale, but culling spheres are kept across cameras and frames. So they
/// leave room for this scale, which no camera exceeds.
float camera_scale_allowance = 1;

/// Null for a free sprite.
const Matrix* TurnFor(int view_mode) {
  switch (view_mode) {
    case ViewMode::facing: return &facing_turn;
    case ViewMode::unrolled: return &unrolled_turn;
    case ViewMode::upright: return &upright_turn;
    default: return nullptr;
  }
}

void AllowForCameraScales() {
  // Powers of two, and a margin for rounding, keep the allowance still while cameras turn and grow.
  constexpr float kMargin = 1.001f;
  float allowance = 1;
  for (const Camera* camera : Camera::cam_list) {
    while (allowance * kMargin < LargestScale(camera->mat)) allowance *= 2;
  }
  if (allowance != camera_scale_allowance) SceneWalk::Invalidate();
  camera_scale_allowance = allowance;
}

}  // namespace

void Sprite::BeginPass(const Camera& camera) {
  const Vector angles = camera.EntityAngles(true);
  facing_turn = camera.mat;
  upright_turn = Matrix::RotationY(angles.y);
  unrolled_turn = upright_turn * Matrix::RotationX(angles.x);
  AllowForCameraScales();
}

inline Matrix Sprite::Shaped(const Matrix& world) const {
  Matrix shaped;
  for (int row = 0; row < 4; ++row) {
    const float x = world.grid[0][row], y = world.grid[1][row];
    const float across = (roll_cos * x + roll_sin * y) * sprite_scale_x;
    const float up = (roll_cos * y - roll_sin * x) * sprite_scale_y;
    shaped.grid[0][row] = across;
    shaped.grid[1][row] = up;
    shaped.grid[2][row] = world.grid[2][row];
    shaped.grid[3][row] = world.grid[3][row] - (handle_x * across + handle_y * up);
  }
  return shaped;
}

inline void Sprite::UpdateSprite() {
  constexpr std::size_t kAxes = 3 * sizeof mat.grid[0];
  if (const Matrix* turn = TurnFor(view_mode); turn && std::memcmp(mat.grid, turn->grid, kAxes) != 0) {
    std::memcpy(mat.grid, turn->grid, kAxes);
    // The sphere is the same however the quad turns, but each walk records where a sweep starts from the
    // world matrix that it finds, and this one has changed since the last walk recorded it.
    if (extras().collision) NoteMoved();
  }
  sprite_matrix = Shaped(mat);
}

Sphere Sprite::QuadSphere() {
  const Box bounds = GetBounds();
  const float scale = std::max(std::abs(sprite_scale_x), std::abs(sprite_scale_y));
  // A batch draws the plain quad, whatever the host has made of the surface.
  if (render_mode == RenderMode::batched && cull_radius >= 0) return {{}, std::sqrt(3.f) * scale};
  const bool has_depth = bounds.Size().z > 0;
  return {bounds.Centre().FlipZ(), std::abs(cull_radius) * (has_depth ? std::max(scale, 1.f) : scale)};
}

Sphere Sprite::BoundingSphere() {
  // A point has no quad for the sprite's settings to shape.
  if (render_mode == RenderMode::point) return Mesh::BoundingSphere();

  const Sphere quad = QuadSphere();
  const Vector centre = TransformPoint(Shaped({}), quad.centre);
  if (!TurnFor(view_mode)) return {TransformPoint(mat, centre), quad.radius * LargestScale(mat)};
  // Wide enough for every way that a camera may turn the quad about the sprite's position.
  return {Translation(mat), centre.Length() + quad.radius};
}

std::optional<Sphere> Sprite::DrawnSphere() {
  Sphere sphere = BoundingSphere();
  if (view_mode == ViewMode::facing && render_mode != RenderMode::point)
    sphere.radius *= camera_scale_allowance;
  return sphere;
}

void Sprite::Enlist(Camera& camera) {
  if (render_mode == RenderMode::mesh || render_mode == RenderMode::batched) UpdateSprite();
  switch (render_mode) {
    case RenderMode::batched: return SpriteBatch::For(*this).AddTransformedSpriteToSurface(*this);
    case RenderMode::point: return ParticleBatch::For(*this).Add(*this);
    default: return Mesh::Enlist(camera);
  }
}

}  // namespace veltrim
