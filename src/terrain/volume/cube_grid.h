#pragma once

#include <vector>

#include "collision/geometry/frustum.h"
#include "terrain/volume/marching_cubes.h"

namespace veltrim {

/// What a grid of cubes is built around.
struct GridView {
  Vector eye;   ///< In command world space.
  float reach;  ///< Half the side of the whole grid.
  Frustum frustum;
};

/// Replaces `vertices` with the part of the surface that is in view. Space is split into cubes that grow with
/// their distance from the eye, and triangles in cubes of different sizes meet without cracks.
void BuildCubeGrid(const Isosurface& surface, const GridView& view, std::vector<IsoVertex>& vertices);

}  // namespace veltrim
