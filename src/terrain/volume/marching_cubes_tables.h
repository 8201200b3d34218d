#pragma once

#include <cstdint>

// The standard tables of marching cubes. Bit k of their index is set when corner k is below the threshold.
namespace veltrim {

/// A bit for each of the twelve edges that the surface cuts.
extern const std::uint16_t edgeTable[256];
/// Up to five triangles as triples of edge numbers, ended by -1.
extern const std::int8_t triTable[256][16];

}  // namespace veltrim
