#pragma once

#include <vector>

#include "mesh/model/mesh.h"
#include "terrain/volume/blob.h"
#include "terrain/volume/marching_cubes.h"

namespace veltrim {

/// The surface on which a field equals a threshold, built anew around each camera that draws it. The first
/// surface holds the latest vertices, in world space and without triangles. A copy is a plain mesh.
class Fluid : public Mesh, public HasUserdata<Fluid> {
 public:
  enum class FieldMode { kAllBlobs, kBlobsInView, kArray };

  static Fluid* CreateFluid();

  /// Null goes back to the field that `field_mode` names.
  void FluidFunction(FieldFunction function) { field_function = function; }
  /// The samples stay the host's, and are read at every draw.
  void FluidArray(const float* data, int width, int height, int depth);

  /// Builds the surface for the camera, and is listed only when it has some.
  void Enlist(Camera& camera) override;
  Vector SortPosition() const override;
  void Render() override;

  float threshold = 0.5f;
  FieldFunction field_function = nullptr;  ///< Holds over `field_mode`.
  FieldMode field_mode = FieldMode::kAllBlobs;
  List<Blob> blobs;
  FieldArray field_array;  ///< In the entity's space: the one thing that its matrix moves.

 private:
  void Polygonise(const Camera& camera);
  const Field& GatherBlobs(const Camera& camera);

  MetaballsField metaballs_;
  std::vector<IsoVertex> vertices_;
};

}  // namespace veltrim
