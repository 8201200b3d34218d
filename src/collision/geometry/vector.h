#pragma once

#include <cmath>

namespace veltrim {

/// A point or a direction. Which space it is in is said where it is used.
struct Vector {
  float x = 0, y = 0, z = 0;

  /// Coordinates that differ by no more than this count as one position.
  static constexpr float kTolerance = 1e-6f;

  static Vector At(const float* xyz) { return {xyz[0], xyz[1], xyz[2]}; }
  void Store(float* xyz) const { xyz[0] = x, xyz[1] = y, xyz[2] = z; }
  void Store(float& to_x, float& to_y, float& to_z) const { to_x = x, to_y = y, to_z = z; }

  float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

  Vector operator-() const { return {-x, -y, -z}; }
  Vector operator+(const Vector& v) const { return {x + v.x, y + v.y, z + v.z}; }
  Vector operator-(const Vector& v) const { return {x - v.x, y - v.y, z - v.z}; }
  Vector operator*(float s) const { return {x * s, y * s, z * s}; }
  Vector operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector& operator+=(const Vector& v) { return *this = *this + v; }
  Vector& operator-=(const Vector& v) { return *this = *this - v; }
  Vector& operator*=(float s) { return *this = *this * s; }
  bool operator==(const Vector& v) const { return x == v.x && y == v.y && z == v.z; }
  bool operator!=(const Vector& v) const { return !(*this == v); }

  /// Orders by x, then y, then z, with coordinates within kTolerance counting as equal.
  bool operator<(const Vector& v) const {
    if (std::abs(x - v.x) > kTolerance) return x < v.x;
    if (std::abs(y - v.y) > kTolerance) return y < v.y;
    return std::abs(z - v.z) > kTolerance && z < v.z;
  }

  float Dot(const Vector& v) const { return x * v.x + y * v.y + z * v.z; }
  Vector Cross(const Vector& v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
  /// Component by component.
  Vector Times(const Vector& v) const { return {x * v.x, y * v.y, z * v.z}; }
  float LengthSquared() const { return Dot(*this); }
  float Length() const { return std::sqrt(LengthSquared()); }
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

  /// NaN for the zero vector.
  Vector Normalized() const { return *this / Length(); }
  /// Zero for a vector without a direction.
  Vector NormalizedOrZero() const {
    const float length = Length();
    return length > 0 && std::isfinite(length) ? *this / length : Vector{};
  }

  /// From command space to GL space, or back.
  Vector FlipZ() const { return {x, y, -z}; }
};

/// The segment from `origin` (t = 0) to `origin + dir` (t = 1).
struct Line {
  Vector origin, dir;

  Vector At(float t) const { return origin + dir * t; }
};

}  // namespace veltrim
