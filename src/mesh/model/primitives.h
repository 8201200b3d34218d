#pragma once

#include "mesh/surface/surface.h"

namespace veltrim {

/// Adds the square -1..1 in the plane z = 0, seen from -z, with the whole texture on it and no normals.
void AddUnitSquare(Surface& surface);

/// Adds a vertex that has the same coordinates in both sets, and returns its number.
int AddVertexInBothSets(Surface& surface, const Vector& position, float u, float v);

}  // namespace veltrim
