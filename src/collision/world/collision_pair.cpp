/*
 * Adds collision rules so that each ordered pair of types has one.
 */
#include "collision/world/collision_pair.h"

#include "core/scene/global.h"

namespace veltrim {

std::vector<CollisionPair> CollisionPair::cp_list;

void Global::Collisions(int src_type, int dest_type, int method, int response) {
  if (!CollisionPair::IsType(src_type) || !CollisionPair::IsType(dest_type)) return;
  const CollisionPair wanted{src_type, dest_type, method, response};
  for (CollisionPair& rule : CollisionPair::cp_list) {
    // The order of the types counts: 1 against 2 and 2 against 1 are separate rules. A repeated
    // pair keeps its place in the list.
    if (rule.src_type == src_type && rule.dest_type == dest_type) {
      rule = wanted;
      return;
    }
  }
  CollisionPair::cp_list.push_back(wanted);
}

void Global::ClearCollisions() { CollisionPair::cp_list.clear(); }

}  // namespace veltrim
