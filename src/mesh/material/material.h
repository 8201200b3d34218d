#pragma once

#include <string>

#include "mesh/material/texture.h"

namespace veltrim {

/// A 3D material: a texture whose slices are the first tiles of an image, row by row from the top left.
/// Null when the image cannot be decoded, or the tiles fit neither it nor GL's limit.
Texture* LoadMaterial(const std::string& file, int flags, int tile_width, int tile_height, int tile_count);

}  // namespace veltrim
