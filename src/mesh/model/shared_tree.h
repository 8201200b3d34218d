#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "collision/geometry/mesh_collider.h"
#include "mesh/surface/surface.h"

namespace veltrim {

/// The triangle tree of one shape. Copies and repeats of a mesh have its shape stamps, and so get its tree.
class SharedTree {
 public:
  using Surfaces = SurfaceList;
  /// The shape stamp of each surface.
  using Shape = std::vector<std::uint64_t>;

  /// Builds a tree only if no mesh holds one of that shape.
  static std::shared_ptr<const SharedTree> For(const Surfaces& surfaces);

  SharedTree(Shape shape, const MeshInfo& info) : shape_(std::move(shape)), collider_(info) {}
  SharedTree(const SharedTree&) = delete;
  ~SharedTree();

  bool Matches(const Surfaces& surfaces) const;
  const MeshCollider& collider() const { return collider_; }

 private:
  Shape shape_;
  MeshCollider collider_;
};

}  // namespace veltrim
