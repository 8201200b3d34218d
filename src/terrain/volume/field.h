#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "collision/geometry/vector.h"
#include "core/base/matrix.h"

namespace veltrim {

/// A number at every point of command world space.
class Field {
 public:
  /// Always finite, and small enough for differences to be squared. NaN reads as 0.
  float At(const Vector& point) const {
    constexpr float kLimit = 1e18f;
    const float value = Evaluate(point);
    return std::isnan(value) ? 0 : std::clamp(value, -kLimit, kLimit);
  }

 protected:
  ~Field() = default;

 private:
  virtual float Evaluate(const Vector& point) const = 0;
};

/// The sum of each ball's charge over its squared distance.
class MetaballsField final : public Field {
 public:
  void Clear() { metaball_blobs_.clear(); }
  void Add(const Vector& centre, float charge);

 private:
  struct Ball {
    Vector centre;
    float charge;
  };

  float Evaluate(const Vector& point) const override;

  std::vector<Ball> metaball_blobs_;
};

/// The host's grid of samples, x fastest. Sample (i, j, k) lies at that point of a local command space.
struct FieldArray {
  const float* data = nullptr;
  int width = 0, height = 0, depth = 0;
};

/// Trilinear interpolation in a FieldArray, and 0 from one step outside it.
class ArraysField final : public Field {
 public:
  /// `to_local` is in GL space.
  ArraysField(const FieldArray& array, const Matrix& to_local) : array_(array), to_local_(to_local) {}

 private:
  float Evaluate(const Vector& point) const override;
  /// The last sample of an axis also stands for the one after it.
  float Sample(int i, int j, int k) const;

  FieldArray array_;
  Matrix to_local_;
};

using FieldFunction = float (*)(float x, float y, float z);

class HostField final : public Field {
 public:
  explicit HostField(FieldFunction function) : function_(function) {}

 private:
  float Evaluate(const Vector& point) const override { return function_(point.x, point.y, point.z); }

  FieldFunction function_;
};

}  // namespace veltrim
