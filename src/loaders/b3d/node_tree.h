#pragma once

#include <string_view>
#include <vector>

#include "loaders/allowance.h"
#include "loaders/b3d/chunks.h"
#include "mesh/model/bone.h"
#include "mesh/model/mesh.h"

namespace veltrim::b3d {

/// Follows the nesting of the NODE chunks, and owns the entities made for them. The first entity is the root;
/// a later one with no node around it belongs to nothing, and goes when the tree does.
class NodeTree {
 public:
  NodeTree(Entity* root_parent, Allowance& memory) : root_parent_(root_parent), memory_(memory) {}

  /// Reads a node, just after its header. False for one that is nested too deeply.
  bool Open(ByteReader& in, int size);

  // Each makes an entity with the name and transform of the last node, also if that overdraws `memory`.
  Mesh& MakeMesh();
  Bone& MakeBone();

  bool empty() const { return tops_.empty(); }
  /// Null if nothing was made.
  Entity* ReleaseRoot() { return empty() ? nullptr : tops_.front().release(); }

 private:
  struct B3dNode {
    std::string_view name;
    Vector position, scale;
    Quaternion rotation{0, 0, 0, 0};
  };
  struct Level {
    std::int64_t end;  // The offset in the file.
    Entity* parent;    // The nearest entity of the nodes around this one.
    Entity* entity;    // Some nodes make none.
  };

  template <class Kind>
  Kind& Make();

  Entity* const root_parent_;
  Allowance& memory_;
  B3dNode node_;
  std::vector<Level> open_;
  std::vector<Owned<Entity>> tops_;
};

}  // namespace veltrim::b3d
