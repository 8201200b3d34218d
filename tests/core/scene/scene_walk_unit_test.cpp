/*
 * Checks SceneWalk::Run, which keeps results from one walk to the next, against a plain walk over
 * the tree. Probe stands in for a mesh: it records being enlisted instead of being drawn and
 * counts how often its sphere is asked for. The first test changes the scene at random and
 * compares the enlisted entities and their sweep starts after each frame; the second measures how
 * little a walk asks for after one change. Both depend on the two globals being reset before the
 * run they measure.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "core/scene/camera.h"
#include "core/scene/pivot.h"
#include "mesh/model/mesh.h"

namespace veltrim {
namespace {

std::vector<Entity*> enlisted;
int spheres_asked = 0;

struct Probe : Mesh {
  void Enlist(Camera&) override { enlisted.push_back(this); }
  std::optional<Sphere> DrawnSphere() override {
    ++spheres_asked;
    return Mesh::DrawnSphere();
  }
};

/// Changes a scene at random, and compares the kept walk with a plain one.
class SceneWalkTest : public testing::Test {
 protected:
  void TearDown() override {
    // The root is global and ChangeSomething may have left it hidden, so it is shown again before
    // the world is cleared.
    Global::root_ent->ShowEntity();
    Global::ClearWorld(true, false);
  }

  // The limit must be above 0. Results run from 0 to limit - 1.
  int Below(int limit) { return static_cast<int>(random_() % limit); }
  Vector Anywhere() { return {Below(41) - 20.f, Below(41) - 20.f, Below(41) - 10.f}; }

  /// Null now and then.
  Probe* AnyProbe() {
    // Null has the same chance as each probe, so a scene that has run low is more likely to get a
    // new one from ChangeSomething.
    std::vector<Probe*> probes{nullptr};
    for (Entity* entity = Global::root_ent->NextInTree(); entity; entity = entity->NextInTree()) {
      if (auto* probe = dynamic_cast<Probe*>(entity)) probes.push_back(probe);
    }
    return probes[Below(static_cast<int>(probes.size()))];
  }

  Entity* AnyParent() { return Below(2) ? AnyProbe() : nullptr; }

  void AddProbe(const Probe* sharing_with) {
    // The tree takes over the probe, so the owning handle lets go of it.
    Probe* probe = Entity::Create<Probe>("Probe", AnyParent()).release();
    if (sharing_with) {
      probe->surfaces = sharing_with->surfaces;
    } else {
      // ChangeSomething moves vertex 0 of surface 1, so a probe needs at least that one.
      probe->CreateSurface()->AddVertex({});
    }
    probe->MeshCullRadius(1);
    probe->PositionEntity(Anywhere(), true);
    // Only an entity with a type keeps where its sweep starts.
    if (Below(2)) probe->EntityType(1, false);
  }

  void ChangeSomething() {
    Probe* probe = AnyProbe();
    if (!probe) return AddProbe(nullptr);
    switch (Below(9)) {
      case 0: return AddProbe(nullptr);
      case 1: return AddProbe(Below(4) == 0 ? probe : nullptr);
      case 2: return probe->FreeEntity();
      // The chosen parent may be the probe itself or one below it, which EntityParent ignores.
      case 3: return probe->EntityParent(AnyParent(), Below(2));
      case 4: return probe->HideEntity();
      case 5: return probe->ShowEntity();
      case 6: return probe->GetSurface(1)->VertexCoords(0, Anywhere());
      // A hidden root empties the walk until it is shown again, so hiding gets one chance in ten
      // and showing nine.
      case 7: return Below(10) == 0 ? Global::root_ent->HideEntity() : Global::root_ent->ShowEntity();
      default: return probe->PositionEntity(Anywhere());
    }
  }

  // Seeded by default, so each run goes through the same changes and a failing frame can be found
  // again.
  std::mt19937 random_;
};

TEST_F(SceneWalkTest, AfterAnyChangesItDoesWhatAPlainWalkWould) {
  Camera* camera = Camera::CreateCamera(nullptr);
  camera->CameraViewport(0, 0, 100, 100);
  // Set once, as ChangeSomething picks only probes and so leaves the camera where it is.
  camera->frustum = Frustum::FromClipMatrix(camera->proj_mat);
  std::size_t seen_in_all = 0;

  for (int frame = 0; frame < 5000; ++frame) {
    // None to four changes; a frame without one checks that the kept results still hold when used
    // again.
    for (int changes = Below(5); changes > 0; --changes) ChangeSomething();
    // Starts are noted before the run. The plain walk below then overwrites those that the run
    // should have moved on.
    std::map<Entity*, Vector> sweep_starts;
    for (Entity* entity = Global::root_ent->NextInTree(); entity; entity = entity->NextInTree())
      sweep_starts[entity] = entity->OldPosition();
    enlisted.clear();
    SceneWalk::Run(*camera);

    std::vector<Entity*> seen;
    const auto visit = [&](Entity& entity) {
      // An entity below a hidden parent is passed over entirely, and keeps its old sweep start.
      // One that is hidden itself still has its start moved on and is only left out of `seen`.
      if (Pivot::OrRoot(entity.parent)->Hidden() || Global::root_ent->hide()) return;
      if (entity.GetEntityType() != 0) sweep_starts[&entity] = entity.WorldPosition();
      if (&entity != camera && !entity.hide() && camera->frustum.Sees(entity.BoundingSphere()))
        seen.push_back(&entity);
    };
    for (Entity* child : Global::root_ent->child_list()) child->ForEach(true, visit);
    // The order counts too, not just which entities were enlisted.
    ASSERT_EQ(enlisted, seen) << "in frame " << frame;
    for (const auto& [entity, start] : sweep_starts)
      ASSERT_TRUE(entity->OldPosition() == start) << "in frame " << frame;
    seen_in_all += seen.size();
  }
  // Guards against passing on empty lists: it asks for more than two seen entities a frame on
  // average.
  EXPECT_GT(seen_in_all, 10000u);
}

/// A change early in a large tree costs the next walk what changed, not everything after it.
TEST_F(SceneWalkTest, AChangeEarlyInTheTreeAsksOnlyWhatChangedForItsSphere) {
  struct Case {
    const char* change;
    void (*make)(Entity& group, Entity& first, Entity& second, Entity& mover);
    int spheres;  // That the next walk asks for.
  };
  const Case cases[] = {
      {"a new child for the first",
       [](Entity&, Entity& first, Entity&, Entity&) { Entity::Create<Probe>("Probe", &first).release(); }, 1},
      {"a child freed, and a new one in its place",
       [](Entity&, Entity&, Entity&, Entity& mover) {
         // Read before the mover is freed, as the new probe goes under the same parent.
         Entity* parent = mover.parent;
         mover.FreeEntity();
         Entity::Create<Probe>("Probe", parent).release();
       },
       1},
      {"a child moved to the next parent",
       [](Entity&, Entity&, Entity& second, Entity& mover) { mover.EntityParent(&second, false); }, 1},
      {"a child moved up to the group",
       [](Entity& group, Entity&, Entity&, Entity& mover) { mover.EntityParent(&group, true); }, 1},
  };
  Camera* camera = Camera::CreateCamera(nullptr);
  camera->frustum = Frustum::FromClipMatrix(camera->proj_mat);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Pivot* group = Pivot::CreatePivot(nullptr);
    Probe* first = Entity::Create<Probe>("Probe", group).release();
    Probe* second = Entity::Create<Probe>("Probe", group).release();
    Probe* mover = Entity::Create<Probe>("Probe", first).release();
    // These stand after the group, so a walk that asked again from the change onwards would count
    // at least 1000 spheres.
    for (int count = 0; count < 1000; ++count) Entity::Create<Probe>("Probe", nullptr).release();
    // The first run fills what is kept, so that the second pays only for the change.
    SceneWalk::Run(*camera);

    c.make(*group, *first, *second, *mover);
    spheres_asked = 0;
    SceneWalk::Run(*camera);
    EXPECT_EQ(spheres_asked, c.spheres);
    // The 1000 others stay, but the next case adds its group behind them and a fresh 1000 behind
    // that.
    group->FreeEntity();
  }
}

}  // namespace
}  // namespace veltrim
