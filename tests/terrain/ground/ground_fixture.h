#pragma once

#include <cmath>
#include <cstdint>

#include "support/stage_fixture.h"

class GroundTest : public StageTest {
 protected:
  static constexpr int kWalker = 1, kGround = 2;

  /// A heightmap's path. `grey_at(column, row)` gives 0..255.
  template <class GreyAt>
  std::string Heightmap(int width, int height, const GreyAt& grey_at) const {
    Picture picture(width, height);
    for (int row = 0; row < height; ++row) {
      for (int column = 0; column < width; ++column) {
        const auto grey = static_cast<std::uint8_t>(grey_at(column, row));
        picture.At(column, row) = {grey, grey, grey};
      }
    }
    return SaveImage("heights.png", picture);
  }

  /// Pickable, and what a Walker slides on.
  static Entity* Solid(Entity* entity) {
    EntityPickMode(entity, kPolygons);
    EntityType(entity, kGround, 0);
    Collisions(kWalker, kGround, kPolygons, kSlide);
    return entity;
  }

  static Entity* Walker(float x, float y, float z, float radius_x = 1, float radius_y = 1) {
    Entity* walker = CreatePivot(nullptr);
    PositionEntity(walker, x, y, z, 0);
    EntityRadius(walker, radius_x, radius_y);
    EntityType(walker, kWalker, 0);
    return walker;
  }

  static void Step(Entity* walker, float x, float y, float z) {
    ResetEntity(walker);
    TranslateEntity(walker, x, y, z, 1);
    UpdateWorld(1);
  }

  /// With +x to the right and +z at the top.
  void LookDownFrom(float x, float y, float z) const {
    PositionEntity(camera, x, y, z, 0);
    RotateEntity(camera, -90, 0, 0, 0);
  }

  /// The world y at which a ray from above meets something pickable; NaN where it does not.
  static float GroundAt(float x, float z, float from = 40) {
    return LinePick(x, from, z, 0, -2 * from, 0, 0) ? PickedY() : NAN;
  }
};
