#pragma once

#include <array>
#include <vector>

#include "collision/geometry/vector.h"

namespace veltrim {

inline constexpr int kOpenEdge = -1;

/// For each triangle, the triangles across its edges; edge k runs from corner k to the next. Two edges join
/// when they run between exactly the same places in opposite directions. Where more than two meet, each takes
/// the earliest partner that is still open. O(n log n).
std::vector<std::array<int, 3>> FindEdgeNeighbours(const std::vector<std::array<Vector, 3>>& triangles);

}  // namespace veltrim
