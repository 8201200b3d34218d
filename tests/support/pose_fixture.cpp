/*
 * Measures where a mesh is drawn by rendering it and turning the box around the lit pixels back
 * into world units on the plane z = 0.
 */
#include "support/pose_fixture.h"

#include <algorithm>

#include "support/numbers.h"

namespace {
// Both the camera's distance and half the visible width, which are equal at 45 degrees to each
// side.
constexpr float kReach = 8;
}

void PoseTest::SetUp() {
  StageTest::SetUp();
  PositionEntity(camera, 0, 0, -kReach, 0);
  // Covers takes black for background, so meshes need light to be found.
  AmbientLight(1, 1, 1);
}

Mesh* PoseTest::SkinnedSquare() {
  Mesh* square = Square();
  CreateBone(square, square);
  for (int vertex = 0; vertex < 4; ++vertex) SkinMesh(square, 1, vertex, 1, 1, 0, 0, 0, 0, 0, 0);
  return square;
}

testing::AssertionResult PoseTest::Covers(const Rectangle& expected) {
  constexpr float kPixel = 2 * kReach / kWidth;
  const Picture picture = Render();
  // Starts inside out, so the first lit pixel sets all four sides.
  Rectangle box{kReach, -kReach, kReach, -kReach};
  for (int row = 0; row < kHeight; ++row) {
    for (int column = 0; column < kWidth; ++column) {
      if (IsColor(picture.At(column, row), kBlack)) continue;
      // A pixel is 16 / 128 = 0.125 wide: column 56 starts at x = -1, and row 56 has its top at y
      // = 1.
      const float x = column * kPixel - kReach, y = kReach - row * kPixel;
      box = {std::min(box.left, x), std::max(box.right, x + kPixel), std::min(box.bottom, y - kPixel),
             std::max(box.top, y)};
    }
  }
  return AreNear({box.left, box.right, box.bottom, box.top},
                 {expected.left, expected.right, expected.bottom, expected.top}, 1.01f * kPixel);
}
