#pragma once

#include "core/base/weak_ref.h"
#include "core/scene/entity.h"

namespace veltrim {

/// The meshes whose culling spheres depend on one surface. There is one, unless repeats or sprites share the
/// surface; then they are not told apart. A copy of the surface starts with none.
class Dependents {
 public:
  Dependents() = default;
  Dependents(const Dependents&) {}
  Dependents& operator=(const Dependents&) = delete;

  void Add(Entity& mesh) {
    several_ = several_ || (only_ && only_.get() != &mesh);
    only_ = &mesh;
  }

  void NoteMoved() const {
    if (several_) return SceneWalk::Invalidate();
    if (only_) only_->NoteMoved();
  }

 private:
  WeakRef<Entity> only_;
  bool several_ = false;
};

}  // namespace veltrim
