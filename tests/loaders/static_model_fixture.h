#pragma once

#include "support/mesh_reading.h"
#include "support/stage_fixture.h"

/// For the formats that give one mesh with a surface for each material.
class StaticModelTest : public StageTest {
 protected:
  /// Draws the mesh unlit, with x and y from -1 to 1 filling the view, and frees it.
  static Picture PictureOf(Mesh* mesh) {
    EntityFX(mesh, kFullBright, 0);
    ScaleEntity(mesh, 5, 5, 5, 0);
    PositionEntity(mesh, 0, 0, 5, 0);
    const Picture picture = Render();
    FreeEntity(mesh);
    return picture;
  }
};
