/*
 * Checks vectors by the length of their difference, so the tolerance bounds the distance between
 * them, not each component by itself.
 */
#pragma once

#include <gtest/gtest.h>

#include "collision/geometry/vector.h"

/// For unit tests.
inline testing::AssertionResult IsNear(const veltrim::Vector& actual, const veltrim::Vector& expected,
                                       float tolerance = 1e-4f) {
  // With a NaN component the comparison is false, and the check fails.
  if ((actual - expected).Length() <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                     << ") is not (" << expected.x << ", " << expected.y << ", " << expected.z
                                     << ")";
}
