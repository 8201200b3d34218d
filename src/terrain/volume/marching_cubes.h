#pragma once

#include <array>
#include <vector>

#include "collision/geometry/box.h"
#include "terrain/volume/field.h"

// Lorensen and Cline, "Marching Cubes: A High Resolution 3D Surface Construction Algorithm", 1987.
namespace veltrim {

/// Where a field crosses a threshold.
struct Isosurface {
  const Field& field;
  float threshold;
  bool flat_normals;  ///< Those of the triangles, rather than the field's slope.
};

/// In GL world space; three in a row make a triangle.
struct IsoVertex {
  Vector position;
  Vector normal;  ///< Towards lower values, and not of unit length.
};

/// The field at a cube's corners, in the order of Box::Corner.
using CornerValues = std::array<float, 8>;

/// Appends the triangles inside one cube of command world space.
void MarchingCube(const Isosurface& surface, const Box& cube, const CornerValues& values,
                  std::vector<IsoVertex>& vertices);

/// The value for the centre of a cube's face that makes four smaller faces follow the contour which
/// MarchingCube draws across it. a-d and b-c are the diagonals.
float MiddlePoint(float a, float b, float c, float d, float threshold);

}  // namespace veltrim
