#pragma once

#include <cstdint>
#include <vector>

#include "mesh/model/mesh.h"

namespace veltrim {

/// Shows 3D materials in the cube -1..1 as a stack of slices. Its three surfaces are the stacks across x, y
/// and z, with four vertices to a slice; each counts one triangle to a slice. A copy is a plain mesh.
class VoxelSprite : public Mesh, public HasUserdata<VoxelSprite> {
 public:
  static constexpr int kMaxMaterials = 8;
  /// As many as 16-bit indices can name the vertices of.
  static constexpr int kMaxHalfSlices = 8191;

  /// 2 * half_slices + 1 slices to a stack, or none if half_slices is not in 1..kMaxHalfSlices.
  static VoxelSprite* CreateVoxelSprite(int half_slices, Entity* parent);
  /// Takes the next texture unit. Does nothing for null, or once all are taken.
  void VoxelSpriteMaterial(Texture* material);

  void Render() override;

  WeakRef<Texture> materials[kMaxMaterials];
  int material_count = 0;

 private:
  /// Level L keeps every 2^L-th slice.
  static constexpr int kLevels = 16;

  void ListLevels();
  gl::Batch SlicesOf(Surface& stack, int level) const;
  void ApplyMaterials(const gl::Batch& batch, const Matrix& view) const;

  int slice_count_ = 0;
  std::vector<std::uint16_t> quads_;  // The vertex numbers of every level in turn, the same for each stack.
  int lod_offsets_[kLevels] = {};
};

/// Appends a vertex with three coordinates in texture set 1. `position` is in command space.
void Add3DVertex(Surface& surface, const Vector& position, const Vector& uvw);

}  // namespace veltrim
