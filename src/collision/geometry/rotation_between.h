#pragma once

#include "collision/geometry/transform.h"

namespace veltrim {

/// The rotation that turns the unit vector `from` onto the unit vector `to`.
MMatrix RotationBetween(const Vector& from, const Vector& to);

}  // namespace veltrim
