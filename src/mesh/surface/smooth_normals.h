#pragma once

#include <vector>

#include "mesh/surface/geometry.h"

namespace veltrim {

/// Gives each vertex the mean of the unit normals of all triangles that touch its position, so that seams of
/// doubled vertices do not show. The geometries count as one. A vertex with no such mean gets zero.
void SmoothNormals(const std::vector<Geometry*>& geometries);

}  // namespace veltrim
