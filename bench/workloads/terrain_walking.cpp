#include <algorithm>
#include <cmath>
#include <vector>

#include "workloads/scenery.h"
#include "workloads/workloads.h"

namespace bench {
namespace {

/// Spheres that walk over the middle of a terrain of unit cells. Only the ground near a move is split for
/// its sweep, so the size of the terrain should hardly change what a step costs.
class Walking : public Workload {
 public:
  Walking(int walkers, int size)
      : terrain_(CreateTerrain(size, nullptr)), walkers_(walkers), middle_(size / 2.f) {
    for (int x = 0; x <= size; ++x) {
      for (int z = 0; z <= size; ++z) ModifyTerrain(terrain_, x, z, HeightAt(x, z) / kVerticalScale);
    }
    constexpr int kWalker = 1, kGround = 2, kPolygons = 2, kSlide = 2, kStepsToLand = 30;
    EntityType(terrain_, kGround, false);
    Collisions(kWalker, kGround, kPolygons, kSlide);
    Dice dice;
    for (Entity*& walker : walkers_) {
      walker = CreatePivot(nullptr);
      // The terrain's z runs from 0 to -size in the world.
      PositionEntity(walker, middle_ + dice.Between(-20, 20), kHighest + 2 * kRadius,
                     -middle_ + dice.Between(-20, 20), false);
      EntityRadius(walker, kRadius, kRadius);
      EntityType(walker, kWalker, false);
    }
    Run(kStepsToLand);
  }

  /// Each sweep starts where the walker stands now.
  void Prepare() override {
    for (Entity* walker : walkers_) ResetEntity(walker);
  }

  /// Each is pulled down and pushed round a circle, so that it never settles in a hollow.
  void Step() override {
    heading_ += 0.05f;
    const float x = 0.2f * std::cos(heading_), z = 0.2f * std::sin(heading_);
    for (Entity* walker : walkers_) TranslateEntity(walker, x, -0.5f, z, false);
    UpdateWorld(1);
  }

  void Check() override {
    const auto rests = [&](Entity* walker) {
      const float x = EntityX(walker, true), y = EntityY(walker, true), z = EntityZ(walker, true);
      const float clearance = y - TerrainY(terrain_, x, y, z);
      return CountCollisions(walker) > 0 && clearance > 0.8f * kRadius && clearance < 1.5f * kRadius;
    };
    Expect("spheres on the ground", std::count_if(walkers_.begin(), walkers_.end(), rests), walkers_.size());
  }

 private:
  static constexpr float kRadius = 1, kHighest = 3, kVerticalScale = 30;

  /// In world units, at a grid point.
  static float HeightAt(int x, int z) { return 1.5f * (1 + std::sin(0.11f * x) * std::cos(0.13f * z)); }

  Terrain* const terrain_;
  std::vector<Entity*> walkers_;
  const float middle_;
  float heading_ = 0;
};

}  // namespace

Maker TerrainWalking(int walkers, int size) { return MakerOf<Walking>(walkers, size); }

}  // namespace bench
