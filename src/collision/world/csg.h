#pragma once

namespace veltrim {

class Mesh;

/// Mesh booleans. Each mesh's triangles are cut where the other's cross them (csg_cutting.h), and each piece
/// is kept or dropped by the side of the other mesh that it lies on (csg_solid.h). All in the command-space
/// world.
namespace CSG {

struct Method {
  enum { subtract, unite, intersect };
};

/// A new top-level mesh; neither operand is changed. Any other method subtracts, but leaves the walls of the
/// hole facing the way they did in `b`.
Mesh* MeshCSG(Mesh* a, Mesh* b, int method);

}  // namespace CSG
}  // namespace veltrim
