#pragma once

#include "core/base/matrix.h"

namespace veltrim {

struct Quaternion {
  float w = 1, x = 0, y = 0, z = 0;
};

/// The axis must have length 1.
Quaternion Quaternion_FromAngleAxis(float degrees, float axis_x, float axis_y, float axis_z);

/// The rotation by a unit quaternion, and back.
Matrix RotationMatrix(const Quaternion& q);
Quaternion RotationQuaternion(const Matrix& m);

/// Writes the *transposed* rotation of `q` into the 3 x 3 part of `m`, with elements below 0.0001 made 0.
/// Bones store their rotations for this function, which is why they keep w negated.
void QuatToMat(const Quaternion& q, Matrix& m);

/// The angles of QuatToMat's matrix, in degrees.
void QuatToEuler(const Quaternion& q, float& pitch, float& yaw, float& roll);

/// Along the shorter arc; `t` may lie outside 0..1.
Quaternion Slerp(const Quaternion& a, Quaternion b, float t);

/// The rotation of `m` reduced to the fraction `t` of its angle. An exact half turn has no direction, so it
/// is copied whole.
void InterpolateMatrix(Matrix& out, const Matrix& m, float t);

/// Qz(-roll) * Qx(-pitch) * Qy(yaw), with the angles in radians.
Quaternion rotationQuat(float pitch, float yaw, float roll);

}  // namespace veltrim
