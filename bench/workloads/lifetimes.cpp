/*
 * Times the creation and freeing of many entities, and measures how much heap a pivot and a copied
 * cube take. `Brood` keeps the entities under one parent and notes its count of children after
 * creating and after freeing. The subclasses choose which half is timed in `Step` and which runs
 * untimed in `Prepare`.
 */
#include <malloc.h>

#include <vector>

#include "workloads/workloads.h"

namespace bench {
namespace {

/// Entities under one parent, whose count of children shows that they came and went.
class Brood : public Workload {
 protected:
  explicit Brood(int count) : entities_(count) {}

  template <class Create>
  void CreateAll(Create create) {
    for (Entity*& entity : entities_) entity = create(parent_);
    created_ = CountChildren(parent_);
  }
  void CreateCubes() {
    CreateAll([&](Entity* parent) { return CopyEntity(cube_, parent); });
  }
  void FreeAll() {
    // The first `Prepare` of `Creating` comes before anything exists, when the pointers are still
    // null.
    if (CountChildren(parent_) == 0) return;
    for (Entity* entity : entities_) FreeEntity(entity);
    left_ = CountChildren(parent_);
  }

 private:
  void Check() override {
    Expect("entities created", created_, entities_.size());
    Expect("entities left", left_, 0);
  }

  Pivot* const parent_ = CreatePivot(nullptr);
  Mesh* const cube_ = CreateCube(nullptr);
  std::vector<Entity*> entities_;
  // -1 makes `Check` fail if nothing was ever freed. `Creating` therefore needs at least two
  // steps, since it frees in the second `Prepare`.
  int created_ = 0, left_ = -1;
};

struct Pivots : Brood {
  explicit Pivots(int count) : Brood(count) {}
  void Step() override {
    CreateAll(CreatePivot);
    FreeAll();
  }
};

struct Creating : Brood {
  explicit Creating(int count) : Brood(count) {}
  void Prepare() override { FreeAll(); }
  void Step() override { CreateCubes(); }
};

struct Freeing : Brood {
  explicit Freeing(int count) : Brood(count) {}
  void Prepare() override { CreateCubes(); }
  void Step() override { FreeAll(); }
};

std::size_t HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks are mapped outside the heap proper and counted apart, so both numbers are needed.
  return heap.uordblks + heap.hblkhd;
}

/// What the heap grows by for each of many entities, which are then all freed.
template <class Make>
std::size_t BytesEach(Make make) {
  constexpr int kEntities = 50000;
  const std::size_t before = HeapInUse();
  for (int count = 0; count < kEntities; ++count) make();
  // Read before the world is cleared. It includes the growth of the engine's own lists, spread
  // over all entities: 16,000,000 bytes make 320 each.
  const std::size_t bytes = HeapInUse() - before;
  ClearWorld(true, false);
  return bytes / kEntities;
}

}  // namespace

Maker PivotLives(int count) { return MakerOf<Pivots>(count); }
Maker CubeCreation(int count) { return MakerOf<Creating>(count); }
Maker CubeFreeing(int count) { return MakerOf<Freeing>(count); }

Footprint MeasureFootprint() {
  Footprint footprint;
  footprint.pivot = BytesEach([] { CreatePivot(nullptr); });
  // Made after the first measurement, whose `ClearWorld` would have freed it, and before the
  // second starts counting.
  Mesh* const cube = CreateCube(nullptr);
  footprint.cube_copy = BytesEach([&] { CopyEntity(cube, nullptr); });
  return footprint;
}

}  // namespace bench
