#pragma once

#include "collision/geometry/box.h"
#include "collision/geometry/vector.h"
#include "core/base/matrix.h"

namespace veltrim {

/// A 3 x 3 matrix by its columns: the images of the x, y and z axes.
struct MMatrix {
  Vector i{1, 0, 0}, j{0, 1, 0}, k{0, 0, 1};

  /// A scratch value that stays valid for 63 further calls.
  static MMatrix& alloc_tmp();

  Vector operator*(const Vector& v) const { return i * v.x + j * v.y + k * v.z; }
  MMatrix operator*(const MMatrix& m) const { return {*this * m.i, *this * m.j, *this * m.k}; }

  float Determinant() const { return i.Dot(j.Cross(k)); }
  MMatrix Transposed() const { return {{i.x, j.x, k.x}, {i.y, j.y, k.y}, {i.z, j.z, k.z}}; }
  /// Not finite for a singular matrix.
  MMatrix Inverse() const {
    const float determinant = Determinant();
    return MMatrix{j.Cross(k) / determinant, k.Cross(i) / determinant, i.Cross(j) / determinant}.Transposed();
  }
};

struct Transform {
  MMatrix basis;
  Vector pos;

  /// A scratch value that stays valid for 63 further calls.
  static Transform& alloc_tmp();

  /// An entity's GL-space world matrix as a map from its model space to the world, both in command space.
  static Transform FromWorldMatrix(const Matrix& m) {
    const auto& g = m.grid;
    return {{{g[0][0], g[0][1], -g[0][2]}, {g[1][0], g[1][1], -g[1][2]}, {-g[2][0], -g[2][1], g[2][2]}},
            {g[3][0], g[3][1], -g[3][2]}};
  }

  Vector operator*(const Vector& point) const { return basis * point + pos; }
  Transform operator*(const Transform& t) const { return {basis * t.basis, *this * t.pos}; }

  /// The axis-aligned hull of the box's corners.
  Box operator*(const Box& box) const {
    const auto along = [&](const Vector& column, int axis) {
      return Box::Around(column * box.min_pt[axis], column * box.max_pt[axis]);
    };
    const Box x = along(basis.i, 0), y = along(basis.j, 1), z = along(basis.k, 2);
    return {x.min_pt + y.min_pt + z.min_pt + pos, x.max_pt + y.max_pt + z.max_pt + pos};
  }

  /// Not finite for a singular basis.
  Transform Inverse() const {
    const MMatrix inverse = basis.Inverse();
    return {inverse, -(inverse * pos)};
  }
};

// A GL-space Matrix seen through the vector types. None of these flips z.

inline Vector Column(const Matrix& m, int column) { return Vector::At(m.grid[column]); }
inline Vector Translation(const Matrix& m) { return Column(m, 3); }
inline MMatrix Basis(const Matrix& m) { return {Column(m, 0), Column(m, 1), Column(m, 2)}; }

inline void SetColumn(Matrix& m, int column, const Vector& v) { v.Store(m.grid[column]); }
inline void SetTranslation(Matrix& m, const Vector& v) { SetColumn(m, 3, v); }
inline void SetBasis(Matrix& m, const MMatrix& basis) {
  SetColumn(m, 0, basis.i);
  SetColumn(m, 1, basis.j);
  SetColumn(m, 2, basis.k);
}
/// The basis with no translation.
inline Matrix WithBasis(const MMatrix& basis) {
  Matrix m;
  SetBasis(m, basis);
  return m;
}

/// The length of the longest axis.
inline float LargestScale(const Matrix& m) {
  const MMatrix axes = Basis(m);
  return std::sqrt(std::max({axes.i.LengthSquared(), axes.j.LengthSquared(), axes.k.LengthSquared()}));
}

inline Vector TransformDirection(const Matrix& m, const Vector& v) { return Basis(m) * v; }
inline Vector TransformPoint(const Matrix& m, const Vector& p) { return Basis(m) * p + Translation(m); }

}  // namespace veltrim
