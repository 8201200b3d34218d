#pragma once

#include <vector>

#include "mesh/model/mesh.h"

namespace veltrim {

/// The triangles of an object that have one material. Numbers that name no triangle are ignored.
struct MaterialGroup {
  Brush brush;
  std::vector<int> triangles;
};

/// One object of a model file, as the file lists it.
struct ModelObject {
  /// In GL space, and without triangles: there may be more vertices than 16 bits can name.
  Geometry vertices;
  /// One that names a missing vertex only holds its number.
  std::vector<Corners> triangles;
  std::vector<MaterialGroup> groups;
};

/// Appends the object to the mesh. First comes a base surface with all the vertices and the triangles that
/// are in no group, unless the groups took every one. Then comes a surface for each group, in which every
/// triangle has three vertices of its own, with position, normal and texture set 0. A full surface goes on in
/// a further one.
void SplitByMaterial(ModelObject object, Mesh& mesh);

}  // namespace veltrim
