/*
 * Builds, converts and blends rotations held as w, x, y, z. For unit quaternions RotationMatrix
 * and RotationQuaternion undo each other, up to the sign of all four components together.
 * QuatToEuler reads its angles from the matrix of QuatToMat, and InterpolateMatrix goes from
 * matrix to quaternion and back to scale the angle. Angles are in degrees except in rotationQuat.
 */
#include "core/base/quaternion.h"

#include "core/base/degrees.h"

namespace veltrim {
namespace {

float Dot(const Quaternion& a, const Quaternion& b) { return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z; }

Quaternion Product(const Quaternion& a, const Quaternion& b) {
  return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}

// Compares component by component, so q and -q count as different although they are the same
// rotation; the sign flip in Slerp deals with that pair.
bool NearlyEqual(const Quaternion& a, const Quaternion& b) {
  constexpr double kTolerance = 0.001;
  return std::abs(a.w - b.w) < kTolerance && std::abs(a.x - b.x) < kTolerance &&
         std::abs(a.y - b.y) < kTolerance && std::abs(a.z - b.z) < kTolerance;
}

}  // namespace

// A turn of 90 degrees about z gives w = z = 0.7071, from which RotationMatrix makes grid[0][1] =
// 2 * w * z = 1.
Quaternion Quaternion_FromAngleAxis(float degrees, float axis_x, float axis_y, float axis_z) {
  const float half = 0.5f * degrees, sine = sindeg(half);
  return {cosdeg(half), axis_x * sine, axis_y * sine, axis_z * sine};
}

Matrix RotationMatrix(const Quaternion& q) {
  // The names bind by position, so they depend on the order of the fields in Quaternion.
  const auto [w, x, y, z] = q;
  return {{{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y), 0},
           {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x), 0},
           {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y), 0},
           {0, 0, 0, 1}}};
}

Quaternion RotationQuaternion(const Matrix& m) {
  const auto& g = m.grid;
  // For a unit quaternion this is 4 * w * w, so s becomes 1 / (4 * |w|) and w comes out positive.
  // Differences of mirrored elements, such as g[1][2] - g[2][1] = 4 * w * x, give the rest.
  const float trace = g[0][0] + g[1][1] + g[2][2] + 1;
  if (trace > 0.0001) {
    const float s = 0.5f / std::sqrt(trace);
    return {0.25f / s, (g[1][2] - g[2][1]) * s, (g[2][0] - g[0][2]) * s, (g[0][1] - g[1][0]) * s};
  }
  // Near a half turn w is tiny, so divide by the largest of the other components instead.
  if (g[0][0] > g[1][1] && g[0][0] > g[2][2]) {
    // The root is 2 * |x|, which makes s = 4 * |x|; sums of mirrored elements, such as 4 * x * y,
    // then give y and z.
    const float s = 2 * std::sqrt(1 + g[0][0] - g[1][1] - g[2][2]);
    return {(g[1][2] - g[2][1]) / s, 0.25f * s, (g[1][0] + g[0][1]) / s, (g[2][0] + g[0][2]) / s};
  }
  if (g[1][1] > g[2][2]) {
    const float s = 2 * std::sqrt(1 + g[1][1] - g[0][0] - g[2][2]);
    return {(g[2][0] - g[0][2]) / s, (g[1][0] + g[0][1]) / s, 0.25f * s, (g[2][1] + g[1][2]) / s};
  }
  const float s = 2 * std::sqrt(1 + g[2][2] - g[0][0] - g[1][1]);
  return {(g[0][1] - g[1][0]) / s, (g[2][0] + g[0][2]) / s, (g[2][1] + g[1][2]) / s, 0.25f * s};
}

void QuatToMat(const Quaternion& q, Matrix& m) {
  const Matrix rotation = RotationMatrix(q);
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) {
      const float value = rotation.grid[row][column];
      // Apart from this 3 x 3 part only grid[3][3] is written, so the other elements of `m` keep
      // their values.
      m.grid[column][row] = std::abs(value) < 0.0001 ? 0 : value;
    }
  }
  m.grid[3][3] = 1;
}

void QuatToEuler(const Quaternion& q, float& pitch, float& yaw, float& roll) {
  Matrix m;
  QuatToMat(q, m);
  const auto& g = m.grid;
  // A turn of 30 degrees about x gives atan2(0.5, 0.866), which is 30 again.
  pitch = atan2deg(g[2][1], Magnitude(g[2][0], 0, g[2][2]));
  yaw = atan2deg(g[2][0], g[2][2]);
  roll = atan2deg(g[0][1], g[1][1]);
}

Quaternion Slerp(const Quaternion& a, Quaternion b, float t) {
  if (NearlyEqual(a, b)) return a;

  float cosine = Dot(a, b);
  // Negating all of `b` keeps its rotation but takes the shorter way round.
  if (cosine <= 0) {
    cosine = -cosine;
    b = {-b.w, -b.x, -b.y, -b.z};
  }
  float from = 1 - t, to = t;
  // Below this the sine is too near 0 to divide by, and the plain weights 1 - t and t serve. At a
  // cosine of 0.5 and t = 0.5 the angle is 60, and both weights are 0.5 / 0.866 = 0.577.
  if (1.0 - cosine > 0.0001) {
    const float angle = acosdeg(cosine), sine = sindeg(angle);
    from = sindeg(static_cast<float>((1.0 - t) * angle)) / sine;
    to = sindeg(t * angle) / sine;
  }
  return {from * a.w + to * b.w, from * a.x + to * b.x, from * a.y + to * b.y, from * a.z + to * b.z};
}

void InterpolateMatrix(Matrix& out, const Matrix& m, float t) {
  Quaternion q = RotationQuaternion(m);
  if (q.w == 0) {
    out = m;
    return;
  }
  if (q.w > 1) {
    const float norm = Dot(q, q);
    q = {q.w / norm, q.x / norm, q.y / norm, q.z / norm};
  }
  const float sine = std::sqrt(1 - q.w * q.w);
  // With hardly any angle the axis does not matter, so dividing by 1 avoids a division by zero.
  const float divisor = sine < 0.001 ? 1 : sine;
  // A turn of 40 degrees has w = cos(20), so t = 0.25 gives 2 * 20 * 0.25 = 10 degrees.
  out = RotationMatrix(
      Quaternion_FromAngleAxis(2 * acosdeg(q.w) * t, q.x / divisor, q.y / divisor, q.z / divisor));
}

Quaternion rotationQuat(float pitch, float yaw, float roll) {
  const Quaternion about_z{std::cos(roll / 2), 0, 0, -std::sin(roll / 2)};
  const Quaternion about_x{std::cos(pitch / 2), -std::sin(pitch / 2), 0, 0};
  const Quaternion about_y{std::cos(yaw / 2), 0, std::sin(yaw / 2), 0};
  // Product does not commute, so changing the order of the factors changes the rotation.
  return Product(Product(about_z, about_x), about_y);
}

}  // namespace veltrim
