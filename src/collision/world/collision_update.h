#pragma once

namespace veltrim {

/// Sweeps every source of every rule from where it was last rendered, moves it to where it is stopped, and
/// records its impacts. It is the three steps below, in order.
void UpdateCollisions();

/// Drops the impacts of every rule's sources.
void clearCollisions();
/// Against destinations that stand still; a moving one stands where it was last rendered.
void UpdateStaticCollisions();
/// Against each moving mesh in its own space, so that it pushes what it runs into.
void UpdateDynamicCollisions();

/// Gives each source that has impacts its resolved position as a local one, and returns whether there was
/// any. With `copy_old`, its next sweep starts where it was before.
bool PositionEntities(bool copy_old, bool = false);

}  // namespace veltrim
