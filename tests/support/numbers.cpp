/*
 * Compares float lists element by element within an absolute tolerance; a failure prints both
 * lists in full.
 */
#include "support/numbers.h"

#include <algorithm>
#include <cmath>

testing::AssertionResult AreNear(const std::vector<float>& actual, const std::vector<float>& expected,
                                 float tolerance) {
  // A NaN difference compares false, so NaN never matches, not even another NaN.
  const auto close = [&](float a, float b) { return std::abs(a - b) <= tolerance; };
  // The four-iterator form returns false for lists of unequal length instead of reading past the
  // shorter.
  if (std::equal(actual.begin(), actual.end(), expected.begin(), expected.end(), close)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << testing::PrintToString(actual) << " is not "
                                     << testing::PrintToString(expected);
}

testing::AssertionResult IsNear(const Triple& actual, const Triple& expected, float tolerance) {
  return AreNear({actual.begin(), actual.end()}, {expected.begin(), expected.end()}, tolerance);
}
