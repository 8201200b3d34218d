/*
 * Gives the spheres and the ground their collision types and scatters the spheres, then shifts
 * them all before each world update, which resolves their contacts.
 */
#include "workloads/movers.h"

#include <cmath>

#include "workloads/scenery.h"

namespace bench {

Movers::Movers(int count, Entity* ground, float x, float z, float spread, float height) : all_(count) {
  constexpr int kMover = 1, kGround = 2, kPolygons = 2, kSlide = 2;
  EntityType(ground, kGround, false);
  Collisions(kMover, kGround, kPolygons, kSlide);
  Dice dice;
  for (Entity*& mover : all_) {
    mover = CreatePivot(nullptr);
    const float from_x = x + dice.Between(-spread, spread);
    PositionEntity(mover, from_x, height, z + dice.Between(-spread, spread), false);
    EntityRadius(mover, kRadius, kRadius);
    EntityType(mover, kMover, false);
  }
}

void Movers::Step() {
  // In radians: a full circle takes about 126 steps, and its radius is 0.2 / 0.05 = 4 units on
  // open ground.
  heading_ += 0.05f;
  const float x = 0.2f * std::cos(heading_), z = 0.2f * std::sin(heading_);
  for (Entity* mover : all_) TranslateEntity(mover, x, -0.5f, z, false);
  UpdateWorld(1);
}

}  // namespace bench
