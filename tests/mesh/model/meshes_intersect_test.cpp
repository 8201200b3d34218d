/*
 * Checks MeshesIntersect on pairs of cubes or spheres placed by their entities, in both argument
 * orders.
 */
#include "support/scene_fixture.h"

namespace {

using MeshesIntersectTest = SceneTest;

TEST_F(MeshesIntersectTest, OnlySurfacesThatMeetInTheWorldCount) {
  // Touching counts, being enclosed does not. Turned by 45 degrees, a cube reaches 1.41 and so
  // crosses the gap at 2.2. Spheres at (1.38, 1.38) are 1.95 apart and meet; at 1.45 it is 2.05
  // and only their boxes overlap.
  const struct {
    const char* name;
    bool round;
    float x, z, yaw, width, height;
    int meets;
  } cases[] = {
      {"same place", false, 0, 0, 0, 1, 1, 1},
      {"face to face", false, 0, 2, 0, 1, 1, 1},
      {"apart", false, 2.2f, 0, 0, 1, 1, 0},
      {"turned into it", false, 2.2f, 0, 45, 1, 1, 1},
      {"wholly inside", false, 0, 0, 0, 0.5f, 0.5f, 0},
      {"flattened", false, 1, 0, 0, 0.5f, 0, 1},
      {"spheres that overlap", true, 1.38f, 1.38f, 10, 1, 1, 1},
      {"spheres whose boxes overlap", true, 1.45f, 1.45f, 10, 1, 1, 0},
      {"one sphere in the other", true, 0, 0, 10, 0.98f, 0.98f, 0},
  };
  for (const auto& c : cases) {
    Mesh* mesh = c.round ? CreateSphere(32, nullptr) : CreateCube(nullptr);
    // Sharing surfaces leaves the entity transform as the sole difference.
    Mesh* other = RepeatMesh(mesh, nullptr);
    PositionEntity(other, c.x, 0, c.z, 0);
    RotateEntity(other, 0, c.yaw, 0, 0);
    ScaleEntity(other, c.width, c.height, c.width, 0);
    EXPECT_EQ(MeshesIntersect(mesh, other), c.meets) << c.name;
    EXPECT_EQ(MeshesIntersect(other, mesh), c.meets) << c.name;
  }
  EXPECT_EQ(MeshesIntersect(CreateCube(nullptr), CreateMesh(nullptr)), 0);
}

}  // namespace
