#pragma once

#include "core/base/matrix.h"

// Single-precision namesakes of the GLU routines. The namespace keeps them apart from a host's real GLU.
namespace veltrim {

/// From GL world space to window coordinates, y counting from the bottom. Returns false, with the outputs
/// untouched, for a point in the eye's own plane.
bool gluProject(float x, float y, float z, const Matrix& model, const Matrix& projection,
                const int viewport[4], float& window_x, float& window_y, float& window_z);

/// The reverse. Returns false, with the outputs untouched, when the matrices cannot be inverted.
bool gluUnProject(float window_x, float window_y, float window_z, const Matrix& model,
                  const Matrix& projection, const int viewport[4], float& x, float& y, float& z);

}  // namespace veltrim
