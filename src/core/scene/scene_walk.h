#pragma once

#include <cstdint>

namespace veltrim {

class Camera;
class Entity;

/// The walk of the tree that each camera makes, kept from frame to frame as one flat array of culling spheres
/// in tree order. While the tree keeps its shape, a frame touches only the entities that have moved or are in
/// view, however many others there are.
class SceneWalk {
 public:
  /// Where the kept walk has an entity.
  struct Place {
    bool IsCurrent() const { return generation == current_generation_; }

    std::uint64_t generation = 0;  ///< 0 once the entity has moved.
    int entry = 0;
  };

  /// The tree, a hidden flag or a mesh's shape has changed, so the next camera walks the tree anew.
  static void Invalidate() { ++current_generation_; }
  /// For an entity whose place is current. Allocates nothing.
  static void NoteMoved(Entity& entity);

  /// Records the start of the next collision sweep for every entity that no hidden ancestor covers, and
  /// enlists those that the camera sees.
  static void Run(Camera& camera);

 private:
  static void Rebuild();
  static void RefreshMoved();

  static inline std::uint64_t current_generation_ = 1;
};

}  // namespace veltrim
