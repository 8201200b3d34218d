#pragma once

#include <cstdint>

namespace veltrim {

class Camera;
class Entity;

/// The walk of the tree that each camera makes, kept from frame to frame as one flat array of culling spheres
/// in tree order. A frame touches only the entities that have changed or are in view, however many others
/// there are. The array always holds the beginning of the walk, and each camera takes it on to the end. Only
/// Run allocates.
class SceneWalk {
 public:
  /// Where the kept walk has, or once had, an entity.
  struct Place {
    std::uint32_t entry : 31;
    bool current : 1;  ///< Nothing has changed since the entry was written.
  };

  /// For an entity whose place is current.
  static void NoteMoved(Entity& entity);
  /// The entity has just become its parent's last child, with all its descendants. They take the nearest gaps
  /// in the kept walk, and only the entries between move; without a gap near, the walk is kept up to there.
  static void NoteJoined(Entity& entity);
  /// The entity is leaving the tree, with its descendants.
  static void Remove(Entity& entity);
  /// Any sphere may have changed, so the next camera walks the whole tree anew.
  static void Invalidate();

  /// Records the start of the next collision sweep for every entity that no hidden ancestor covers, and
  /// enlists those that the camera sees.
  static void Run(Camera& camera);
};

}  // namespace veltrim
