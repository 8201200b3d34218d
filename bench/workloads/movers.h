#pragma once

#include <algorithm>
#include <vector>

#include "workload.h"

namespace bench {

/// Spheres that fall onto the ground, slide over it and are pushed round a circle.
class Movers {
 public:
  static constexpr float kRadius = 1;

  /// Makes `ground` solid to them, and drops them from `height` at places within `spread` of (x, z), in
  /// command space. They land in the first steps.
  Movers(int count, Entity* ground, float x, float z, float spread, float height);

  /// Each is pulled down and pushed round a circle, so that it never settles in a hollow; then the world is
  /// updated.
  void Step();

  /// Throws unless each touched the ground in the last update and rests on it. `ground_height(x, z)` is the
  /// height of the ground under a point of the world.
  template <class Height>
  void CheckResting(const Height& ground_height) const {
    const auto rests = [&](Entity* mover) {
      const float clearance =
          EntityY(mover, true) - ground_height(EntityX(mover, true), EntityZ(mover, true));
      return CountCollisions(mover) > 0 && clearance > 0.8f * kRadius && clearance < 1.5f * kRadius;
    };
    Expect("spheres on the ground", std::count_if(all_.begin(), all_.end(), rests), all_.size());
  }

  const std::vector<Entity*>& all() const { return all_; }

 private:
  std::vector<Entity*> all_;
  float heading_ = 0;
};

}  // namespace bench
