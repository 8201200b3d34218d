/*
 * Checks particle emitters, which copy a template entity at intervals, move the copies and free
 * them when their life ends. UpdateWorld drives all of this, and the tests count top-level
 * entities under the root before and after updates, since particles appear there. An optional
 * callback runs for a particle at each update and may free entities while the update is still
 * going on.
 */
#include <cstdlib>
#include <functional>

#include "support/placement.h"
#include "support/scene_fixture.h"

namespace {

/// What the particle function does; it has no pointer of its own to find that by.
std::function<void(Entity*, int)> on_particle;

class EmitterTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    model = CreatePivot(nullptr);
    root = GetParentEntity(model);
    // The template is hidden so that it is not seen itself; the copies made from it are shown.
    HideEntity(model);
  }

  /// Emits at every update.
  static ParticleEmitter* Emitter(Entity* particle, int life, Entity* parent = nullptr) {
    ParticleEmitter* emitter = CreateParticleEmitter(particle, parent);
    EmitterRate(emitter, 2);
    EmitterParticleLife(emitter, life);
    return emitter;
  }
  static void OnParticle(ParticleEmitter* emitter, std::function<void(Entity*, int)> action) {
    // There is one action for all emitters set up this way, so a later call replaces the action of
    // earlier ones too.
    on_particle = std::move(action);
    EmitterParticleFunction(emitter, [](Entity* particle, int life) { on_particle(particle, life); });
  }

  /// How many top-level entities there are more than before.
  int GrowthOver(int updates) const {
    const int before = CountChildren(root);
    while (updates-- > 0) UpdateWorld(1);
    return CountChildren(root) - before;
  }
  Entity* Newest() const { return GetChild(root, CountChildren(root)); }

  Entity *model = nullptr, *root = nullptr;
};

TEST_F(EmitterTest, TheRateSetsThePauseAndACopyKeepsIt) {
  // The counts fit one emission every 1 + int(1 / rate) updates: a rate of 0.5 waits 3 updates, so
  // 12 updates give 4. Zero and negative rates emit at every update.
  const std::pair<float, int> cases[] = {{2, 12}, {1, 6},   {0.5f, 4},  {0.3f, 3},
                                         {0, 12}, {-1, 12}, {1e-30f, 0}};
  for (const auto& [rate, in_twelve_updates] : cases) {
    ParticleEmitter* emitter = Emitter(model, 100);
    EmitterRate(emitter, rate);
    EXPECT_EQ(GrowthOver(12), in_twelve_updates) << rate;
    Entity* copy = CopyEntity(emitter, nullptr);
    FreeEntity(emitter);
    EXPECT_EQ(GrowthOver(12), in_twelve_updates) << rate;
    FreeEntity(copy);
    EXPECT_EQ(CountChildren(root), 1) << "the particles go with their emitter, and the template stays";
  }
}

TEST_F(EmitterTest, AParticleFliesAlongTheEmittersOwnAxisUntilItsLifeEnds) {
  ParticleEmitter* emitter = Emitter(model, 3, PlacedPivot(nullptr, {10, 20, 30}, {45, 45, 0}));
  RotateEntity(emitter, 0, 90, 0, 0);
  EmitterParticleSpeed(emitter, 2);
  EmitterVector(emitter, 0, -1, 0.5f);
  std::vector<float> lives_and_heights;
  OnParticle(emitter, [&](Entity* particle, int life) {
    lives_and_heights.insert(lives_and_heights.end(), {static_cast<float>(life), EntityY(particle, kGlobal)});
  });

  ASSERT_EQ(GrowthOver(1), 1);
  EXPECT_FALSE(EntityHidden(Newest()));
  // The parent's angles do not count: the emitter's own yaw of 90 turns its axis to -x, so a speed
  // of 2 takes x from 10 to 8. The vector adds to the velocity at each update.
  EXPECT_TRUE(IsAt(Newest(), 8, 19, 30.5f));
  HideEntity(emitter);
  ASSERT_EQ(GrowthOver(2), 0);
  // In y the steps are -1, -2 and -3, so 20 becomes 19, 17 and 14. The callback runs before the
  // move and sees 20, 19 and 17.
  EXPECT_TRUE(IsAt(Newest(), 4, 14, 33));
  EXPECT_EQ(GrowthOver(1), -1);
  EXPECT_TRUE(AreNear(lives_and_heights, {3, 20, 2, 19, 1, 17}));
}

TEST_F(EmitterTest, VarianceDrawsXYAndZFromRand) {
  EmitterVariance(Emitter(model, 5), 4);
  std::srand(7);
  UpdateWorld(1);
  std::srand(7);
  const auto next = [] { return static_cast<float>(4.0 * std::rand() / RAND_MAX - 2); };
  // Declared one after another, the three draws are made in this order. As arguments of a single
  // call their order would be unspecified.
  const float x = next(), y = next(), z = next();
  EXPECT_TRUE(IsAt(Newest(), x, y, 1 + z));
}

TEST_F(EmitterTest, AParticleIsDrawnWhereItFliesAfterTheLastEmission) {
  CreateCamera(nullptr);
  Sprite* sprite = CreateSprite(model);
  ParticleEmitter* emitter = Emitter(sprite, 10);
  PositionEntity(emitter, 0, 0, -15, 0);
  EmitterParticleSpeed(emitter, 10);
  UpdateWorld(1);
  HideEntity(emitter);
  // After one update the sprite is at z = -5, behind the camera; the next one takes it to 5, in
  // front.
  EXPECT_TRUE(IsColor(RenderCentre(), kBlack));
  UpdateWorld(1);
  EXPECT_TRUE(IsColor(RenderCentre(), kWhite));
}

TEST_F(EmitterTest, WithoutATemplateThatCanBeCopiedNothingIsEmitted) {
  Emitter(model, 100);
  FreeEntity(model);
  Emitter(root, 100);
  EXPECT_EQ(GrowthOver(3), 0);
  Emitter(CreateLight(1, nullptr), 100);
  // The template is itself a light and takes one of the eight places.
  EXPECT_EQ(GrowthOver(20), 7) << "there can be only eight lights";
}

TEST_F(EmitterTest, TheCallbackMayFreeAnything) {
  ParticleEmitter* emitter = nullptr;
  const std::pair<std::function<void(Entity*)>, int> frees_and_survivors[] = {
      {[](Entity* particle) { FreeEntity(particle); }, 2},
      {[&](Entity*) { FreeEntity(emitter); }, 1},
      {[&](Entity* particle) { EntityParent(emitter, particle, 0), FreeEntity(particle); }, 1},
      {[](Entity*) { ClearWorld(1, 0); }, 0},
  };
  for (const auto& [free, survivors] : frees_and_survivors) {
    ClearWorld(1, 0);
    emitter = Emitter(CreatePivot(nullptr), 10);
    ASSERT_EQ(GrowthOver(3), 3);
    // A structured binding cannot be captured directly before C++20, hence the named reference.
    OnParticle(emitter, [&free = free](Entity* particle, int) { free(particle); });
    GrowthOver(2);
    // With both the template and the emitter left there are two. Freeing the emitter takes its
    // particles along, and clearing the world leaves not even the template.
    EXPECT_EQ(CountChildren(root), survivors);
  }
}

TEST_F(EmitterTest, AnEmitterUnderItsOwnParticleDiesWithIt) {
  ParticleEmitter* emitter = Emitter(model, 3);
  UpdateWorld(1);
  EntityParent(emitter, Newest(), 0);
  EXPECT_EQ(GrowthOver(2), 2);
  // This is the first particle's fourth update, which ends its life of 3. It takes the emitter
  // with it, and the emitter takes the other particles.
  UpdateWorld(1);
  EXPECT_EQ(CountChildren(root), 1);
}

TEST_F(EmitterTest, AnEmittedEmitterRunsAtOnceYetOneInItsOwnTemplateLetsTheUpdateEnd) {
  ParticleEmitter* emitter = Emitter(model, 5, model);
  // Each particle holds a copy of the emitter, which emits once in the same update; the emitter
  // inside that second particle waits, or the update would never end. So each waiting emitter adds
  // two: one gives 2, and the three there are then give 6.
  EXPECT_EQ(GrowthOver(1), 2);
  EXPECT_EQ(GrowthOver(1), 6);
  FreeEntity(emitter);
  EXPECT_EQ(CountChildren(root), 1);
}

}  // namespace
