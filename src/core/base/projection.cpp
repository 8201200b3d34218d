/*
 * Maps points between GL world space and window coordinates with a model matrix, a projection
 * matrix and a viewport. gluProject applies the matrices, divides by w and scales to the viewport.
 * gluUnProject runs these steps backwards through the inverse of the combined matrix, which Invert
 * computes or refuses.
 */
#include "core/base/projection.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace veltrim {
namespace {

using Vec4 = std::array<float, 4>;

Vec4 transform_vec4(const Matrix& m, const Vec4& v) {
  Vec4 out;
  for (int row = 0; row < 4; ++row) {
    out[row] = m.grid[0][row] * v[0] + m.grid[1][row] * v[1] + m.grid[2][row] * v[2] + m.grid[3][row] * v[3];
  }
  return out;
}

/// Gauss-Jordan elimination with partial pivoting.
std::optional<Matrix> Invert(Matrix m) {
  Matrix inverse;
  // Row operations go to m and inverse alike, so that inverse holds the result once m has been
  // reduced to the identity. As storage is by column, a row operation touches one element in each
  // column.
  const auto for_each_column = [&](auto operation) {
    for (float* column : m.grid) operation(column);
    for (float* column : inverse.grid) operation(column);
  };
  for (int step = 0; step < 4; ++step) {
    int best = step;
    for (int row = step + 1; row < 4; ++row) {
      // Picking the largest candidate avoids dividing by a tiny pivot, which would magnify
      // rounding errors.
      if (std::abs(m.grid[step][row]) > std::abs(m.grid[step][best])) best = row;
    }
    // The pivot is copied because the swap and division below overwrite its element while later
    // columns still need the value. The same goes for factor.
    const float pivot = m.grid[step][best];
    // If even the largest candidate is 0, the matrix is singular and has no inverse.
    if (pivot == 0) return std::nullopt;
    for_each_column([&](float* column) {
      std::swap(column[step], column[best]);
      column[step] /= pivot;
    });
    for (int row = 0; row < 4; ++row) {
      const float factor = m.grid[step][row];
      if (row != step) for_each_column([&](float* column) { column[row] -= factor * column[step]; });
    }
  }
  return inverse;
}

}  // namespace

bool gluProject(float x, float y, float z, const Matrix& model, const Matrix& projection,
                const int viewport[4], float& window_x, float& window_y, float& window_z) {
  const Vec4 clip = transform_vec4(projection, transform_vec4(model, {x, y, z, 1}));
  if (clip[3] == 0) return false;
  // Division by w gives -1 to 1 across the view. In a viewport 800 wide that starts at 0, a middle
  // value of 0 lands at 400.
  window_x = (clip[0] / clip[3] + 1) * viewport[2] * 0.5f + viewport[0];
  window_y = (clip[1] / clip[3] + 1) * viewport[3] * 0.5f + viewport[1];
  window_z = (clip[2] / clip[3] + 1) * 0.5f;
  return true;
}

bool gluUnProject(float window_x, float window_y, float window_z, const Matrix& model,
                  const Matrix& projection, const int viewport[4], float& x, float& y, float& z) {
  // The model matrix acts on a point first, so it stands on the right, and one inverse undoes the
  // two together.
  const std::optional<Matrix> inverse = Invert(projection * model);
  if (!inverse) return false;
  const Vec4 point =
      transform_vec4(*inverse, {(window_x - viewport[0]) * 2 / viewport[2] - 1,
                                (window_y - viewport[1]) * 2 / viewport[3] - 1, 2 * window_z - 1, 1});
  // A w of 0 is a point at infinity, which has no finite coordinates to return.
  if (point[3] == 0) return false;
  x = point[0] / point[3];
  y = point[1] / point[3];
  z = point[2] / point[3];
  return true;
}

}  // namespace veltrim
