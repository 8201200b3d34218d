#pragma once

#include <cstring>

namespace veltrim {

/// A 4 x 4 matrix in GL's memory order: grid[column][row], with the translation in column 3. It starts as
/// the identity. In `a * b`, b acts on a point first.
struct Matrix {
  float grid[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Matrix RotationX(float degrees);
  static Matrix RotationY(float degrees);
  static Matrix RotationZ(float degrees);
  /// Ry(yaw) * Rx(pitch) * Rz(roll): the order in which entities and meshes are rotated.
  static Matrix Rotation(float pitch, float yaw, float roll);

  float* data() { return &grid[0][0]; }
  const float* data() const { return &grid[0][0]; }

  /// Each element is grid[0][row] * b[0] + grid[1][row] * b[1] + ..., added from the left. Summed column by
  /// column into a local, the rows of a column are worked on together, and nothing that `m` may share with
  /// the result is read after it is written.
  Matrix operator*(const Matrix& m) const {
    float columns[4][4];
    for (int column = 0; column < 4; ++column) {
      const float* b = m.grid[column];
      for (int row = 0; row < 4; ++row) columns[column][row] = grid[0][row] * b[0];
      for (int k = 1; k < 4; ++k) {
        for (int row = 0; row < 4; ++row) columns[column][row] += grid[k][row] * b[k];
      }
    }
    Matrix product;
    std::memcpy(product.grid, columns, sizeof columns);
    return product;
  }
  void Multiply(const Matrix& m) { *this = *this * m; }

  /// The transposed 3 x 3 part, without translation.
  Matrix TransposedRotation() const;
  /// The inverse of a rotation and a translation. Scale is not removed: it is applied once more.
  Matrix RigidInverse() const;
};

}  // namespace veltrim
