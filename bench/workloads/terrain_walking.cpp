#include <cmath>

#include "workloads/movers.h"
#include "workloads/workloads.h"

namespace bench {
namespace {

/// Spheres that walk over the middle of a terrain of unit cells. Only the ground near a move is split for
/// its sweep, so the size of the terrain should hardly change what a step costs.
class Walking : public Workload {
 public:
  Walking(int walkers, int size)
      : terrain_(Hills(size)),
        // The terrain's z runs from 0 to -size in the world.
        walkers_(walkers, terrain_, size / 2.f, -size / 2.f, 20, kHighest + 2 * Movers::kRadius) {
    constexpr int kStepsToLand = 30;
    Run(kStepsToLand);
  }

  /// Each sweep starts where the walker stands now.
  void Prepare() override {
    for (Entity* walker : walkers_.all()) ResetEntity(walker);
  }
  void Step() override { walkers_.Step(); }
  void Check() override {
    walkers_.CheckResting([&](float x, float z) { return TerrainY(terrain_, x, 0, z); });
  }

 private:
  static constexpr float kHighest = 3, kVerticalScale = 30;

  /// In world units, at a grid point.
  static float HeightAt(int x, int z) { return 1.5f * (1 + std::sin(0.11f * x) * std::cos(0.13f * z)); }

  static Terrain* Hills(int size) {
    Terrain* terrain = CreateTerrain(size, nullptr);
    for (int x = 0; x <= size; ++x) {
      for (int z = 0; z <= size; ++z) ModifyTerrain(terrain, x, z, HeightAt(x, z) / kVerticalScale);
    }
    return terrain;
  }

  Terrain* const terrain_;
  Movers walkers_;
};

}  // namespace

Maker TerrainWalking(int walkers, int size) { return MakerOf<Walking>(walkers, size); }

}  // namespace bench
