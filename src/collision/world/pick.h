#pragma once

#include "core/base/list.h"

namespace veltrim {

class Entity;

class Pick {
 public:
  /// The entities that have a pick mode.
  static inline StaticList<Entity> ent_list;
};

}  // namespace veltrim
