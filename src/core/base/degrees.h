/*
 * Wraps the standard trigonometry so that callers can work in degrees and single precision, and
 * derives yaw and pitch angles from directions.
 */
#pragma once

#include <cmath>

namespace veltrim {

inline constexpr double kRadiansPerDegree = 0.017453292519943295;
inline constexpr double kDegreesPerRadian = 57.29577951308232;

// The product is formed in double and rounded to float once, at the end.
inline float Radians(float degrees) { return static_cast<float>(degrees * kRadiansPerDegree); }
inline float Degrees(float radians) { return static_cast<float>(radians * kDegreesPerRadian); }

inline float cosdeg(float angle) { return std::cos(Radians(angle)); }
inline float sindeg(float angle) { return std::sin(Radians(angle)); }
inline float tandeg(float angle) { return std::tan(Radians(angle)); }
inline float acosdeg(float value) { return Degrees(std::acos(value)); }
inline float asindeg(float value) { return Degrees(std::asin(value)); }
inline float atandeg(float value) { return Degrees(std::atan(value)); }
inline float atan2deg(float y, float x) {
  return Degrees(static_cast<float>(std::atan2(double{y}, double{x})));
}

inline float Magnitude(float x, float y, float z) { return std::sqrt(x * x + y * y + z * z); }

/// The same direction within -180..180.
inline float WrapDegrees(float angle) { return std::remainder(angle, 360.0f); }

/// The yaw and pitch that turn +z onto a command-space direction.
inline float DirectionYaw(float x, float z) { return atan2deg(-x, z); }
inline float DirectionPitch(float x, float y, float z) {
  // The arctangent measures the angle from straight up: 0 for (0, 1, 0), 90 for a level direction
  // and 180 for straight down. Less 90 and negated, these become pitches of 90, 0 and -90.
  const float below_horizon = atan2deg(std::sqrt(x * x + z * z), y) - 90;
  // Rounding can leave a level direction a hair off, so anything within 0.0001 degrees becomes
  // exactly 0.
  return std::abs(below_horizon) <= 0.0001 ? 0 : -below_horizon;
}

}  // namespace veltrim
