/*
 * Loads a 3D texture by cutting an image into tiles and stacking them as slices of one volume. The
 * tiles are checked against the image and GL's limit before any GL texture is made, so a refusal
 * only drops the C++ object. The result does not join tex_list, so each load makes a new texture.
 */
#include <algorithm>

#include "core/base/file.h"
#include "core/gl/features.h"
#include "mesh/material/image.h"
#include "mesh/material/texture.h"

namespace veltrim {

Material* Material::LoadMaterial(const std::string& file, int flags, int tile_width, int tile_height,
                                 int tile_count) {
  auto material = std::make_unique<Material>(File::ResourceFilePath(file), flags);
  const Image image(material->file, Image::kRgba);
  // Also turns away an unreadable image and sizes of zero or less, which the arithmetic below
  // depends on.
  if (!image.HasCells(tile_width, tile_height, tile_count)) return nullptr;
  if (std::max({tile_width, tile_height, tile_count}) > gl::features.largest_volume) return nullptr;

  const std::size_t slice_bytes = std::size_t{Image::kRgba} * tile_width * tile_height;
  std::vector<unsigned char> slices(slice_bytes * tile_count);
  for (int tile = 0; tile < tile_count; ++tile) {
    // Slices lie end to end: with 4 x 4 tiles a slice takes 64 bytes, and tile 2 starts at byte
    // 128.
    image.CopyCell(tile_width, tile_height, tile, &slices[slice_bytes * tile]);
  }

  // Replaces the 2D or cube target that the constructor chose from the flags.
  material->target = GL_TEXTURE_3D;
  material->width = tile_width;
  material->height = tile_height;
  material->frame_count = tile_count;
  // Keeps the texture bound until the function returns, so the next call fills it.
  const Upload upload(GL_TEXTURE_3D, material->AddFrame());
  glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA, tile_width, tile_height, tile_count, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               slices.data());
  return material.release();
}

}  // namespace veltrim
