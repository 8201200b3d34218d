/*
 * Creates voxel sprites and gives them their material. Creation runs under Guarded; the material
 * setter needs a non-null sprite.
 */
#include "core/commands/command.h"
#include "terrain/volume/voxel_sprite.h"

VoxelSprite* CreateVoxelSprite(int half_slices, Entity* parent) {
  return Guarded([&] { return VoxelSprite::CreateVoxelSprite(half_slices, parent); });
}

void VoxelSpriteMaterial(VoxelSprite* vsprite, Material* material) { vsprite->VoxelSpriteMaterial(material); }

VELTRIM_USERDATA_COMMANDS(VoxelSprite, VoxelSprite)
