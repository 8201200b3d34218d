/*
 * Turns the textures of a draw into settings for GL's texture units. UnitFor gathers the sampling,
 * combine mode, coordinate source and matrix of one texture; Layers picks the brush that supplies
 * each layer, collects the units and remembers whether the last texture was masked. Nothing here
 * sets the alpha test until one of the two finishing calls.
 */
#include "mesh/material/layers.h"

#include "core/gl/state.h"

namespace veltrim {
namespace {

gl::Sampling SamplingOf(const Texture& texture) {
  if (texture.target == GL_TEXTURE_CUBE_MAP)
    return {GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE};
  // Each axis repeats unless its own clamp flag is set.
  const auto wrap = [&](int clamp) { return texture.Has(clamp) ? GL_CLAMP_TO_EDGE : GL_REPEAT; };
  return {texture.Has(TextureFlag::mipmapped) ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR, GL_LINEAR,
          wrap(TextureFlag::clamp_u), wrap(TextureFlag::clamp_v)};
}

gl::Combine CombineOf(const Texture& texture) {
  // The number is checked before the cast, so that a setting outside the enumeration falls back to
  // modulating.
  const bool is_mode = texture.blend >= 0 && texture.blend <= static_cast<int>(gl::Combine::kModulateTwice);
  return is_mode ? static_cast<gl::Combine>(texture.blend) : gl::Combine::kModulate;
}

gl::Generation GenerationOf(const Texture& texture, const gl::Batch& batch) {
  // The order matters: points take sprite coordinates even for a cube or sphere map, and a cube
  // map's own mode goes before the sphere flag. Only a texture that asks for none of these looks
  // at the batch's coordinates.
  if (batch.mode == GL_POINTS) return gl::Generation::kPointSprite;
  if (texture.target == GL_TEXTURE_CUBE_MAP) {
    if (texture.cube_mode == CubeMode::reflection) return gl::Generation::kReflection;
    if (texture.cube_mode == CubeMode::normal) return gl::Generation::kNormal;
  }
  if (texture.Has(TextureFlag::sphere_map)) return gl::Generation::kSphere;
  return batch.uvs0 || batch.uvs1 ? gl::Generation::kNone : gl::Generation::kObjectLinear;
}

Matrix Scaling(float x, float y, float z) {
  return {{{x, 0, 0, 0}, {0, y, 0, 0}, {0, 0, z, 0}, {0, 0, 0, 1}}};
}

std::optional<Matrix> MatrixOf(const Texture& texture, const Matrix& view) {
  const bool sphere = texture.Has(TextureFlag::sphere_map), cube = texture.target == GL_TEXTURE_CUBE_MAP;
  // No matrix is needed when all settings are neutral, but sphere and cube maps need one even
  // then, for the axis flips below.
  if (!sphere && !cube && texture.u_pos == 0 && texture.v_pos == 0 && texture.angle == 0 &&
      texture.u_scale == 1 && texture.v_scale == 1) {
    return std::nullopt;
  }
  Matrix matrix;
  matrix.grid[3][0] = texture.u_pos;
  matrix.grid[3][1] = texture.v_pos;
  if (texture.angle != 0) matrix.Multiply(Matrix::RotationZ(texture.angle));
  matrix.Multiply(Scaling(texture.u_scale, texture.v_scale, 1));
  // Images are stored top row first, and generated coordinates are in GL's axes.
  if (sphere) matrix.Multiply(Scaling(1, -1, -1));
  // Undoing the view's rotation keeps the surroundings fixed to the world.
  if (cube) matrix.Multiply(Scaling(1, -1, -1) * view.TransposedRotation());
  return matrix;
}

}  // namespace

gl::TextureUnit UnitFor(const Texture& texture, GLuint name, const gl::Batch& batch, const Matrix& view) {
  // A 3D texture reads the second coordinate set whatever `coords` says.
  const bool second_set = texture.coords != 0 || texture.target == GL_TEXTURE_3D;
  return {texture.target,
          name,
          SamplingOf(texture),
          CombineOf(texture),
          GenerationOf(texture, batch),
          second_set ? batch.uvs1 : batch.uvs0,
          MatrixOf(texture, view)};
}

void Layers::Add(int index, const Texture& texture, const gl::TextureUnit& unit) {
  units_.Use(index, unit);
  // Overwritten by each call, which is how the last texture added decides; it stays unset if none
  // is added.
  masked_ = texture.Has(TextureFlag::masked);
}

void Layers::AddBrushLayer(int index, const Brush& entity, const Brush* surface) {
  // The entity's texture wins layer by layer: if the entity fills only layer 1, layer 0 still
  // comes from the surface. The frame name must come from the same brush as the texture.
  const Brush& brush = entity.GetBrushTexture(index) || !surface ? entity : *surface;
  if (const Texture* texture = brush.GetBrushTexture(index)) {
    Add(index, *texture, UnitFor(*texture, brush.LayerFrame(index), batch_, view_));
  }
}

void Layers::Finish() const {
  units_.Finish();
  // Without textures the alpha test is switched off rather than left as the previous draw had it.
  gl::AlphaTest(masked_.value_or(false));
}

void Layers::FinishOverHostState() const {
  if (masked_) gl::AlphaTest(*masked_);
}

}  // namespace veltrim
