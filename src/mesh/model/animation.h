#pragma once

#include "mesh/model/mesh.h"

namespace veltrim {

/// Poses a mesh, whichever kind of animation it has. `first` and `last` are the frames of the sequence.
/// Nothing here allocates, or changes the mesh's own surfaces.
struct Animation {
  /// The pose at an absolute frame number.
  static void AnimateMesh(Mesh& mesh, float time, int first, int last);
  /// One step of a transition to frame `first`.
  static void AnimateMesh2(Mesh& mesh, float weight, int first);
  /// The pose that the host has put the bones in.
  static void AnimateMesh3(Mesh& mesh);
  /// Moves the skinned vertices to where the joints are.
  static void VertexDeform(Mesh& mesh);
};

}  // namespace veltrim
