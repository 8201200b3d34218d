#pragma once

#include "workload.h"

namespace bench {

/// The unit F: the frame of Cubes(5000, kStill), written by hand in OpenGL.
Maker HandWrittenFrame();

// ---- Frames (frames.cpp)

enum class CubesAre { kStill, kTurned, kBlended };

/// Copies of one cube, all in view and each with its own colour.
Maker Cubes(int count, CubesAre kind);

enum class EachFrame {
  kNothingChanges,
  kOneIsReplaced,
  kFirstGetsAChild,
  kOneIsHidden,
  kOneIsReshaped,
  kOnePivotChangesParent,
};

/// Cubes strewn over a plain, 2% of them in view.
Maker CubeField(int count, EachFrame change);
Maker BatchedSprites(int count);
Maker AnimatedCopies(int count);

// ---- Work on a bumpy mesh of about that many triangles (ground.cpp)

Maker Modelling(int triangles);
Maker LinePicks(int picks, int triangles);
Maker TreeBuilding(int triangles);
Maker SlidingSpheres(int spheres, int triangles);
Maker NormalSmoothing(int triangles);
Maker ShadowCreation(int triangles);

// ---- Terrains (terrain_walking.cpp)

/// Spheres that slide over the middle of a terrain of that size.
Maker TerrainWalking(int walkers, int size);

// ---- Model files (loading.cpp)

/// The bytes of a B3D file with 6 bones, 168 vertices and 220 keyed frames.
std::string CharacterFile();
inline constexpr int kCharacterTriangles = 84;

Maker CharacterLoading();
Maker Md2Loading(int vertices, int frames);
Maker B3dLoading(int triangles);
Maker ThreeDsLoading(int columns, int rows);
Maker XLoading(int columns, int rows);

// ---- Creating and freeing (lifetimes.cpp)

Maker PivotLives(int count);
Maker CubeCreation(int count);
Maker CubeFreeing(int count);
/// What the heap grows by for each of many pivots, and for each of many copies of a cube. The cube is freed
/// with them.
struct Footprint {
  std::size_t pivot = 0, cube_copy = 0;
};
/// Call it before anything else has been created and freed.
Footprint MeasureFootprint();

}  // namespace bench
