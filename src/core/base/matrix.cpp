/*
 * Builds rotations about the three axes and inverts rigid transforms, in GL's column layout.
 */
#include "core/base/matrix.h"

#include "core/base/degrees.h"

namespace veltrim {
namespace {

/// Turns axis `from` towards axis `to`.
Matrix PlaneRotation(int from, int to, float degrees) {
  const float c = cosdeg(degrees), s = sindeg(degrees);
  Matrix m;
  // Each column is the image of one axis. Turning axis 0 towards axis 1 by 90 degrees makes column
  // 0 (0, 1, 0) and column 1 (-1, 0, 0).
  m.grid[from][from] = c;
  m.grid[from][to] = s;
  m.grid[to][from] = -s;
  m.grid[to][to] = c;
  return m;
}

}  // namespace

Matrix Matrix::RotationX(float degrees) { return PlaneRotation(1, 2, degrees); }
// The pair runs from z to x, not x to z, to keep the cyclic order of the axes; swapping it would
// reverse the turn.
Matrix Matrix::RotationY(float degrees) { return PlaneRotation(2, 0, degrees); }
Matrix Matrix::RotationZ(float degrees) { return PlaneRotation(0, 1, degrees); }

Matrix Matrix::Rotation(float pitch, float yaw, float roll) {
  return RotationY(yaw) * RotationX(pitch) * RotationZ(roll);
}

Matrix Matrix::TransposedRotation() const {
  Matrix transposed;
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) transposed.grid[column][row] = grid[row][column];
  }
  return transposed;
}

Matrix Matrix::RigidInverse() const {
  Matrix inverse = TransposedRotation();
  for (int row = 0; row < 3; ++row) {
    // Undoes the move in rotated axes: the negated dot product of each axis with the translation.
    // With no rotation, (1, 2, 3) becomes (-1, -2, -3).
    inverse.grid[3][row] =
        -(grid[row][0] * grid[3][0] + grid[row][1] * grid[3][1] + grid[row][2] * grid[3][2]);
  }
  return inverse;
}

}  // namespace veltrim
