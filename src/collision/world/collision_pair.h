#pragma once

#include "core/base/list.h"

namespace veltrim {

class Entity;

struct CollisionPair {
  static constexpr int kTypes = 100;

  /// The entities of each collision type. Type 0 has none.
  static inline StaticList<Entity> ent_lists[kTypes];
};

}  // namespace veltrim
