/*
 * Finds the box for a point by halving down from the root, creating boxes on the way when they are
 * first needed.
 */
#include "terrain/ground/octree_child.h"

#include "collision/geometry/box.h"

namespace veltrim {

bool OcTreeChild::Contains(const Vector& point) const {
  const Vector low = Centre() - HalfSize(), high = Centre() + HalfSize();
  // The low sides belong to the box and the high sides do not, so neighbours never share a point.
  return low.x <= point.x && point.x < high.x && low.y <= point.y && point.y < high.y && low.z <= point.z &&
         point.z < high.z;
}

OcTreeChild& OcTreeChild::ChildAround(const Vector& point) {
  if (children.empty()) {
    const Vector quarter_size = HalfSize() * 0.5f;
    const Box centres{Centre() - quarter_size, Centre() + quarter_size};
    children.reserve(8);
    for (int number = 0; number < 8; ++number) children.emplace_back(centres.Corner(number), quarter_size);
  }
  // Must match the order of the corners above. Around centre 0, the point (3, -1, 0) gives 1 + 4 =
  // 5.
  return children[(point.x >= cx) | (point.y >= cy) << 1 | (point.z >= cz) << 2];
}

bool OcTreeChild::AddToOctree(const OcTreeContent& new_content, int level, const Vector& point) {
  if (level < 0 || !Contains(point)) return false;
  OcTreeChild* node = this;
  for (; level > 0; --level) {
    node = &node->ChildAround(point);
    // Once adding the half size rounds back to the centre, the box is empty. Boxes already made
    // stay.
    const bool too_small_for_floats = !node->Contains(node->Centre());
    if (too_small_for_floats) return false;
  }
  node->content = new_content;
  return true;
}

OcTreeChild OcTreeChild::CopyChild() const {
  OcTreeChild copy(Centre(), HalfSize());
  copy.content = content;
  // The ranges are kept, so the boxes inside are still visited from the same distance.
  if (!content.block) copy.content.mesh = {};
  copy.children.reserve(children.size());
  for (const OcTreeChild& child : children) copy.children.push_back(child.CopyChild());
  return copy;
}

}  // namespace veltrim
