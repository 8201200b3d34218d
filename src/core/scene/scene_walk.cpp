#include "core/scene/scene_walk.h"

#include <algorithm>
#include <vector>

#include "collision/geometry/four_spheres.h"
#include "core/scene/camera.h"
#include "core/scene/global.h"
#include "core/scene/pivot.h"

namespace veltrim {
namespace {

struct Entry {
  Entity* entity = nullptr;  // Null once it has left the tree.
  bool drawn = false;
  bool covered = false;           // The entity or an ancestor is hidden, as found in the run `covered_run`.
  std::uint32_t covered_run = 0;  // None yet.
};

constexpr Sphere kNowhere{{}, -Box::kInfinity};
/// How far from its place a joining entity looks for a gap to close. Every entry in between moves by one.
constexpr std::size_t kReach = 64;
/// The walk leaves a gap after so many entries, so that an entity that joins anywhere finds one within reach.
constexpr std::size_t kSpacing = 32;

std::vector<Entry> entries;
std::vector<FourSpheres> spheres;  // One lane for each entry.
std::size_t valid_count = 0;       // Later entries may point at freed entities, and are only dropped.
std::size_t gap_count = 0;         // At least as many as there are null entries.
// Has room for every entry. An entry may be listed twice, or have moved on.
std::vector<std::uint32_t> moved;
std::uint32_t run = 0;  // Counts the runs, so that what one found out about an entry is known to be its own.

bool IsKept(const Entity& entity) {
  return entity.walk_place.entry < valid_count && entries[entity.walk_place.entry].entity == &entity;
}

Entry* KnownThisRun(const Entity& entity) {
  if (!IsKept(entity)) return nullptr;
  Entry& entry = entries[entity.walk_place.entry];
  return entry.covered_run == run ? &entry : nullptr;
}

/// Whether `entity` or an ancestor, up to the root, is hidden. Each entry that the way up passes learns its
/// own answer for the rest of the run, so that a walk asks each link of a chain once, however deep it is.
bool IsCovered(const Entity& entity) {
  const Entity* const root = Global::root_ent;
  const Entity* stop = &entity;
  const Entity* highest_hidden = nullptr;
  bool covered_above = false;
  for (;; stop = Pivot::OrRoot(stop->parent)) {
    if (const Entry* known = KnownThisRun(*stop)) {
      covered_above = known->covered;
      break;
    }
    if (stop->hide()) highest_hidden = stop;
    if (stop == root) break;
  }
  // Those below the highest hidden one on the way are covered by it.
  bool below_hidden = highest_hidden != nullptr;
  for (const Entity* on_way = &entity; on_way != stop; on_way = Pivot::OrRoot(on_way->parent)) {
    if (IsKept(*on_way)) {
      Entry& entry = entries[on_way->walk_place.entry];
      entry.covered = covered_above || below_hidden;
      entry.covered_run = run;
    }
    if (on_way == highest_hidden) below_hidden = false;
  }
  return covered_above || highest_hidden;
}

bool HasHiddenAncestor(const Entity& entity) { return IsCovered(*Pivot::OrRoot(entity.parent)); }

void SetSphere(std::uint32_t entry, const std::optional<Sphere>& sphere) {
  entries[entry].drawn = sphere.has_value();
  spheres[entry / kLanes].Set(entry % kLanes, sphere.value_or(kNowhere));
}

void Refresh(Entity& entity) {
  const bool has_hidden_ancestor = HasHiddenAncestor(entity);
  if (!has_hidden_ancestor) entity.RecordSweepStart();
  SetSphere(entity.walk_place.entry,
            has_hidden_ancestor || entity.hide() ? std::nullopt : entity.DrawnSphere());
  entity.walk_place.current = true;
}

void RefreshMoved() {
  for (const std::uint32_t entry : moved) {
    Entity* const entity = entry < valid_count ? entries[entry].entity : nullptr;
    if (entity && !entity->walk_place.current) Refresh(*entity);
  }
  moved.clear();
}

/// False, with the whole walk to be made anew, where `moved` has no room left; it is grown only in Run.
bool NoteStale(std::uint32_t entry) {
  if (moved.size() == moved.capacity()) {
    SceneWalk::Invalidate();
    return false;
  }
  moved.push_back(entry);
  return true;
}

/// Puts the entry `from` at `to`, which is free. False if the walk has been given up.
bool MoveEntry(std::size_t from, std::size_t to) {
  Entity& entity = *entries[from].entity;
  entries[to] = entries[from];
  spheres[to / kLanes].Set(to % kLanes, spheres[from / kLanes].Get(from % kLanes));
  entity.walk_place.entry = static_cast<std::uint32_t>(to);
  return entity.walk_place.current || NoteStale(entity.walk_place.entry);
}

/// Gives a joining entity the entry right before `next`, by closing the nearest gap on either side, and
/// leaves `next` at the entry that follows it. False, with the walk kept only up to `next`, where no gap is
/// near.
bool InsertBefore(Entity& entity, std::uint32_t& next) {
  std::size_t gap = next, last_gap_after = std::min(valid_count, next + kReach);
  while (gap > 0 && next - gap < kReach && entries[gap - 1].entity) --gap;
  std::size_t at = 0;
  if (gap > 0 && entries[gap - 1].entity == nullptr) {
    // Those between the gap and `next` move back by one.
    for (at = gap - 1; at + 1 < next; ++at) {
      if (!MoveEntry(at + 1, at)) return false;
    }
  } else {
    gap = next;
    while (gap < last_gap_after && entries[gap].entity) ++gap;
    if (gap == last_gap_after) {
      valid_count = next;
      return false;
    }
    // Those from `next` to the gap move on by one.
    for (at = gap; at > next; --at) {
      if (!MoveEntry(at - 1, at)) return false;
    }
    ++next;
  }
  if (gap_count > 0) --gap_count;
  entries[at] = {&entity};
  SetSphere(static_cast<std::uint32_t>(at), std::nullopt);
  entity.walk_place = {static_cast<std::uint32_t>(at), false};
  return NoteStale(entity.walk_place.entry);
}

std::uint32_t AppendEntry(Entity* entity) {
  entries.push_back({entity});
  if (spheres.size() * kLanes < entries.size()) spheres.emplace_back();
  return static_cast<std::uint32_t>(entries.size() - 1);
}

void Append(Entity& entity) {
  if (entries.size() % kSpacing == kSpacing - 1) {
    SetSphere(AppendEntry(nullptr), std::nullopt);
    ++gap_count;
  }
  entity.walk_place.entry = AppendEntry(&entity);
  // Kept from here on, so that its descendants find what it has learnt about its ancestors.
  valid_count = entries.size();
  Refresh(entity);
}

void AppendMissing() {
  for (; valid_count > 0 && !entries[valid_count - 1].entity; --valid_count) --gap_count;
  entries.resize(valid_count);
  const Entity* last = entries.empty() ? Global::root_ent : entries.back().entity;
  for (Entity* entity = last->NextInTree(); entity; entity = entity->NextInTree()) Append(*entity);
  moved.reserve(entries.capacity());
  valid_count = entries.size();
}

/// For an entity whose sphere the camera sees.
void UpdateEntityRender(Entity& entity, Camera& camera) {
  // An octree hides its level meshes in the middle of the walk.
  if (!entity.hide() && entity.brush.alpha != 0) entity.Enlist(camera);
}

void EnlistSeen(Camera& camera) {
  const Frustum frustum = camera.frustum;
  const std::size_t count = entries.size();
  for (std::size_t first = 0; first < count; first += kLanes) {
    for (const int lane : spheres[first / kLanes].SeenBy(frustum)) {
      if (first + lane < count && entries[first + lane].drawn)
        UpdateEntityRender(*entries[first + lane].entity, camera);
    }
  }
}

}  // namespace

void SceneWalk::NoteMoved(Entity& entity) {
  entity.walk_place.current = false;
  if (IsKept(entity)) NoteStale(entity.walk_place.entry);
}

void SceneWalk::NoteJoined(Entity& entity) {
  const Entity& holder = *Pivot::OrRoot(entity.parent);
  const Entity* next = IsKept(holder) ? holder.NextAfterSubtree() : nullptr;
  // Otherwise the walk reaches the entity when it is taken on to the end.
  if (!next || !IsKept(*next)) return;
  std::uint32_t before = next->walk_place.entry;
  bool kept = true;
  entity.ForEach(true, [&](Entity& joining) { kept = kept && InsertBefore(joining, before); });
}

void SceneWalk::Remove(Entity& entity) {
  for (Entity* leaving = &entity; leaving;) {
    // Its descendants come after it in the walk, so they are not kept either.
    if (!IsKept(*leaving)) {
      leaving = leaving->NextAfterSubtree(&entity);
      continue;
    }
    entries[leaving->walk_place.entry].entity = nullptr;
    SetSphere(leaving->walk_place.entry, std::nullopt);
    // Closing the gaps costs a whole walk, which that many removals have paid for.
    if (++gap_count > entries.size() / 2) return Invalidate();
    leaving = leaving->NextInTree(&entity);
  }
}

void SceneWalk::Invalidate() { valid_count = gap_count = 0; }

void SceneWalk::Run(Camera& camera) {
  if (++run == 0) {
    for (Entry& entry : entries) entry.covered_run = 0;
    run = 1;
  }
  RefreshMoved();
  AppendMissing();
  EnlistSeen(camera);
}

}  // namespace veltrim
