/*
 * Shows volume textures by building three stacks of parallel quads through one cube when a sprite
 * is created, and drawing the stack whose axis lies nearest the line of sight. The stacks share
 * one index list, which ListLevels can only fill once slice_count_ is set. Render picks the stack
 * and a level by distance, SlicesOf turns them into a batch, and ApplyMaterials binds the textures
 * before the draw.
 */
#include "terrain/volume/voxel_sprite.h"

#include <algorithm>

#include "core/base/truncate.h"
#include "core/gl/state.h"
#include "core/scene/camera.h"
#include "mesh/material/appearance.h"
#include "mesh/material/layers.h"

namespace veltrim {
namespace {

// The distance from the centre to a corner, the square root of 1 + 1 + 1.
constexpr float kCubeRadius = 1.7320508f;
constexpr float kSliceCorners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

/// Puts `depth` on the given axis, and u and v on the other two in their order.
Vector Across(int axis, float depth, float u, float v) {
  return axis == 0 ? Vector{depth, u, v} : axis == 1 ? Vector{u, depth, v} : Vector{u, v, depth};
}

void BuildStack(Surface& stack, int axis, int half_slices) {
  for (int slice = -half_slices; slice <= half_slices; ++slice) {
    // For half_slices = 2 the depths are -1, -0.5, 0, 0.5 and 1, and the texture depths 0, 0.25,
    // 0.5, 0.75 and 1. The caller has to rule out zero, which would divide by zero.
    const float depth = static_cast<float>(slice) / half_slices;
    const float texture_depth = static_cast<float>(half_slices + slice) / (2 * half_slices);
    for (const auto& [u, v] : kSliceCorners)
      Add3DVertex(stack, Across(axis, depth, 2 * u - 1, 2 * v - 1), Across(axis, texture_depth, u, v));
    const int first = 3 * stack.CountTriangles();
    stack.AddTriangle(first + 2, first + 1, first);
  }
}

/// The local axis that points most nearly along the line of sight.
int FacingAxis(const Matrix& model_view) {
  const auto depth = [&](int axis) { return std::abs(Column(model_view, axis).z); };
  return depth(0) >= depth(1) && depth(0) >= depth(2) ? 0 : depth(1) >= depth(2) ? 1 : 2;
}

gl::Sampling SamplingOf(const Texture& material) {
  if (material.Has(TextureFlag::mipmapped)) return {GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT};
  return {GL_NEAREST, GL_NEAREST, GL_REPEAT, GL_REPEAT};
}

}  // namespace

void Add3DVertex(Surface& surface, const Vector& position, const Vector& uvw) {
  const int vertex = surface.AddVertex(position);
  surface.VertexNormal(vertex, {0, 0, 1});
  surface.VertexTexCoords(vertex, uvw, 2);
}

VoxelSprite* VoxelSprite::CreateVoxelSprite(int half_slices, Entity* parent) {
  Owned<VoxelSprite> sprite = Create<VoxelSprite>("VoxelSprite", parent);
  const bool has_slices = half_slices >= 1 && half_slices <= kMaxHalfSlices;
  for (int axis = 0; axis < 3; ++axis) {
    // The surfaces exist even when half_slices is refused, since Render picks one by axis number.
    Surface& stack = *sprite->CreateSurface();
    if (has_slices) BuildStack(stack, axis, half_slices);
  }
  sprite->slice_count_ = has_slices ? 2 * half_slices + 1 : 0;
  sprite->ListLevels();
  sprite->FixBounds({{-1, -1, -1}, {1, 1, 1}});
  sprite->MeshCullRadius(kCubeRadius);
  return sprite.release();
}

void VoxelSprite::ListLevels() {
  for (int level = 0; level < kLevels; ++level) {
    lod_offsets_[level] = static_cast<int>(quads_.size());
    // With 5 slices, level 0 lists slices 0 to 4, level 1 slices 0 and 2, level 2 slice 0, and the
    // higher levels nothing.
    for (int kept = 0; kept < slice_count_ >> level; ++kept) {
      // At the limit of 16383 slices the last vertex number is 4 * 16382 + 3 = 65531, which still
      // fits in 16 bits.
      for (int corner = 0; corner < 4; ++corner)
        quads_.push_back(static_cast<std::uint16_t>(4 * (kept << level) + corner));
    }
  }
}

void VoxelSprite::VoxelSpriteMaterial(Texture* material) {
  if (material && material_count < kMaxMaterials) materials[material_count++] = material;
}

gl::Batch VoxelSprite::SlicesOf(Surface& stack, int level) const {
  // The host can clear a stack like any other surface.
  const int slices = std::min({slice_count_, stack.CountTriangles(), stack.CountVertices() / 4});
  gl::Batch batch = stack.UpdateVBO();
  batch.mode = GL_QUADS;
  batch.index_buffer = 0;
  batch.indices = quads_.data() + lod_offsets_[level];
  batch.index_count = 4 * (slices >> level);
  return batch;
}

void VoxelSprite::ApplyMaterials(const gl::Batch& batch, const Matrix& view) const {
  Layers layers(batch, view);
  for (int index = 0; index < material_count; ++index) {
    const Texture* material = materials[index].get();
    // A null reference leaves its unit unused, so the later materials keep their numbers.
    if (!material) continue;
    gl::TextureUnit unit = UnitFor(*material, material->gl_id(), batch, view);
    unit.sampling = SamplingOf(*material);
    unit.generation = gl::Generation::kNone;
    unit.matrix.reset();
    layers.Add(index, *material, unit);
  }
  layers.Finish();
}

void VoxelSprite::Render() {
  const Camera& camera = *Global::camera_in_use;
  const Matrix model_view = camera.mod_mat * mat;
  // The distance up to range_far falls into sixteen equal bands: 250 of 1000 gives 250 * 16 / 1000
  // = level 4. A centre behind the camera gives a negative level, which is clamped to 0 below.
  const int level = TruncateToInt(-Translation(model_view).z * kLevels / camera.range_far);
  const gl::Batch batch = SlicesOf(*surfaces[FacingAxis(model_view)], std::clamp(level, 0, kLevels - 1));
  if (batch.empty()) return;

  Appearance appearance = Appearance::Of(brush, order);
  appearance.fx = Fx::two_sided;
  ApplyAppearance(appearance, Global::AmbientColor(), Global::fog_enabled, gl::DefaultProgramID == 0);
  gl::UseProgram(gl::DefaultProgramID);
  ApplyMaterials(batch, camera.mod_mat);
  gl::LoadModelView(model_view);
  gl::DrawBatch(batch, false);
}

}  // namespace veltrim
