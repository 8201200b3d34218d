#pragma once

#include "collision/world/csg_triangle.h"

namespace veltrim::CSG {

/// The pieces that are left when no cutter crosses any of them, or when the Effort is spent. Triangles that
/// were never cut come first, then the pieces in the order in which they were made.
Triangles CutAlong(Triangles triangles, const Triangles& cutters);

}  // namespace veltrim::CSG
