// Möller and Hughes, "Efficiently Building a Matrix to Rotate One Vector to Another", 1999.

#include "collision/geometry/rotation_between.h"

namespace veltrim {
namespace {

Vector LeastAlignedAxis(const Vector& v) {
  const float x = std::abs(v.x), y = std::abs(v.y), z = std::abs(v.z);
  if (x < y) return x < z ? Vector{1, 0, 0} : Vector{0, 0, 1};
  return y < z ? Vector{0, 1, 0} : Vector{0, 0, 1};
}

/// Nearly parallel vectors have no reliable cross product, so the turn goes by way of a third direction.
MMatrix TwoReflections(const Vector& from, const Vector& to) {
  const Vector via = LeastAlignedAxis(from), u = via - from, v = via - to;
  const auto weight = [](const Vector& w) { return w.Dot(w) == 0 ? 10000 : 2 / w.Dot(w); };
  const float c1 = weight(u), c2 = weight(v), c3 = c1 * c2 * u.Dot(v);
  const auto column = [&](int j, const Vector& axis) {
    return axis - u * (c1 * u[j]) - v * (c2 * v[j]) + v * (c3 * u[j]);
  };
  return {column(0, {1, 0, 0}), column(1, {0, 1, 0}), column(2, {0, 0, 1})};
}

}  // namespace

MMatrix RotationBetween(const Vector& from, const Vector& to) {
  const float e = from.Dot(to);
  if (std::abs(e) > 0.999999) return TwoReflections(from, to);
  const Vector v = from.Cross(to), hv = v * static_cast<float>(1 / (e + 1.0));
  return {hv * v.x + Vector{e, v.z, -v.y}, hv * v.y + Vector{-v.z, e, v.x}, hv * v.z + Vector{v.y, -v.x, e}};
}

}  // namespace veltrim
