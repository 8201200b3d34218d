/*
 * Evaluates two of the fields that a surface can be built from: a sum over balls and an
 * interpolated array of samples. Both Evaluate methods are reached through Field::At, which clamps
 * what they return.
 */
#include "terrain/volume/field.h"

#include "collision/geometry/transform.h"
#include "core/base/mix.h"
#include "core/base/truncate.h"

namespace veltrim {

void MetaballsField::Add(const Vector& centre, float charge) {
  // An empty ball would add 0 / 0 at its centre, and so punch a hole into the others.
  if (charge != 0) metaball_blobs_.push_back({centre, charge});
}

float MetaballsField::Evaluate(const Vector& point) const {
  float sum = 0;
  // A charge of 1 adds 0.25 at distance 2. At a ball's centre the quotient is infinite, and At
  // cuts it down to its limit.
  for (const Ball& ball : metaball_blobs_) sum += ball.charge / (ball.centre - point).LengthSquared();
  return sum;
}

float ArraysField::Sample(int i, int j, int k) const {
  // Interpolation asks for i + 1 too: with width 4 and local.x 3.25 both ends are sample 3, so the
  // edge value holds.
  const std::size_t x = std::min(i, array_.width - 1), y = std::min(j, array_.height - 1),
                    z = std::min(k, array_.depth - 1);
  return array_.data[x + array_.width * (y + array_.height * z)];
}

float ArraysField::Evaluate(const Vector& point) const {
  const Vector local = TransformPoint(to_local_, point.FlipZ()).FlipZ();
  const int i = TruncateToInt(local.x), j = TruncateToInt(local.y), k = TruncateToInt(local.z);
  if (i < 0 || i >= array_.width || j < 0 || j >= array_.height || k < 0 || k >= array_.depth) return 0;

  const auto along_x = [&](int y, int z) { return Mix(Sample(i, y, z), Sample(i + 1, y, z), local.x - i); };
  const auto along_y = [&](int z) { return Mix(along_x(j, z), along_x(j + 1, z), local.y - j); };
  return Mix(along_y(k), along_y(k + 1), local.z - k);
}

}  // namespace veltrim
