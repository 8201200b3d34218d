#pragma once

#include <utility>

#include "support/mesh_reading.h"
#include "support/stage_fixture.h"

/// The numbers of vertices and of triangles, surface by surface.
using Counts = std::vector<std::pair<int, int>>;

inline Counts CountsOf(Mesh* mesh) {
  Counts counts;
  for (Surface* surface : SurfacesOf(mesh))
    counts.emplace_back(CountVertices(surface), CountTriangles(surface));
  return counts;
}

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
