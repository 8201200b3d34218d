#pragma once

#include <vector>

#include "core/base/list.h"

namespace veltrim {

class Entity;

/// A rule: the entities of one type are swept against those of another.
struct CollisionPair {
  static constexpr int kTypes = 100;
  static bool IsType(int type) { return type >= 0 && type < kTypes; }

  /// In the order in which they were made.
  static std::vector<CollisionPair> cp_list;
  /// The entities of each collision type. Type 0 has none.
  static inline StaticList<Entity> ent_lists[kTypes];

  const StaticList<Entity>& Sources() const { return ent_lists[src_type]; }
  const StaticList<Entity>& Destinations() const { return ent_lists[dest_type]; }

  int src_type, dest_type;
  int method;    ///< A CollisionMethod.
  int response;  ///< A CollisionResponse.
};

}  // namespace veltrim
