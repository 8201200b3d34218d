#include "core/scene/scene_walk.h"

#include <vector>

#include "core/scene/camera.h"
#include "core/scene/global.h"
#include "core/scene/pivot.h"

namespace veltrim {
namespace {

struct Entry {
  Sphere sphere;
  Entity* entity;
};

constexpr int kNoEntry = -1;

// Both hold dangling pointers once the generation has passed, and are then only cleared.
std::vector<Entry> entries;
std::vector<Entity*> moved;
std::uint64_t built_generation = 0;
std::size_t visited_count = 0;

}  // namespace

void SceneWalk::NoteMoved(Entity& entity) {
  entity.walk_place.generation = 0;
  moved.push_back(&entity);
}

void SceneWalk::Rebuild() {
  entries.clear();
  moved.clear();
  visited_count = 0;
  const auto visit = [](Entity* entity, Entity*) {
    ++visited_count;
    entity->RecordSweepStart();
    const std::optional<Sphere> sphere = entity->hide() ? std::nullopt : entity->DrawnSphere();
    entity->walk_place = {current_generation_, sphere ? static_cast<int>(entries.size()) : kNoEntry};
    if (sphere) entries.push_back({*sphere, entity});
  };
  Global::root_ent->UpdateAllEntities(visit, nullptr);
  if (moved.capacity() < visited_count) moved.reserve(2 * visited_count);
  built_generation = current_generation_;
}

void SceneWalk::RefreshMoved() {
  for (Entity* entity : moved) {
    entity->RecordSweepStart();
    entity->walk_place.generation = current_generation_;
    if (entity->walk_place.entry != kNoEntry)
      entries[entity->walk_place.entry].sphere = *entity->DrawnSphere();
  }
  moved.clear();
}

void SceneWalk::Run(Camera& camera) {
  built_generation == current_generation_ ? RefreshMoved() : Rebuild();
  const Frustum frustum = camera.frustum;
  for (const Entry& entry : entries) {
    if (!frustum.Sees(entry.sphere)) continue;
    // An octree hides its level meshes in the middle of the walk.
    if (!entry.entity->hide() && entry.entity->brush.alpha != 0) entry.entity->Enlist(camera);
  }
}

}  // namespace veltrim
