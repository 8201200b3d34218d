/*
 * Gives each test a fresh world on a GL context that the whole process shares, and compares the
 * pictures it renders. SetUp opens the context once and restarts the graphics; TearDown puts
 * global settings back, so that one test does not colour the next. The colour checks all go
 * through Matches, which applies the tolerance to each channel separately.
 */
#include "support/scene_fixture.h"

#include <algorithm>
#include <cmath>

#include "headless_context.h"
#include "opengl.h"
#include "support/placement.h"

namespace {

bool Matches(Pixel a, Pixel b, int tolerance) {
  return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance &&
         std::abs(a.blue - b.blue) <= tolerance;
}

std::string Text(Pixel pixel) {
  return "(" + std::to_string(pixel.red) + ", " + std::to_string(pixel.green) + ", " +
         std::to_string(pixel.blue) + ")";
}

}  // namespace

testing::AssertionResult IsColor(Pixel actual, Pixel expected, int tolerance) {
  if (Matches(actual, expected, tolerance)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << Text(actual) << " is not " << Text(expected);
}

// Walks the size of `expected`, so `actual` must be at least as large. Stops at the first pixel
// that differs in any channel.
testing::AssertionResult IsSamePicture(const Picture& actual, const Picture& expected) {
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) {
      if (!Matches(actual.At(x, y), expected.At(x, y), 0)) {
        // Certain to fail here; called again for its message, to which the position is added.
        return IsColor(actual.At(x, y), expected.At(x, y), 0) << " at " << x << ", " << y;
      }
    }
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult IsAt(Entity* entity, float x, float y, float z, float tolerance) {
  return AreNear(PositionOf(entity, kGlobal), {x, y, z}, tolerance);
}

int CountPixels(const Picture& picture, Pixel color, int tolerance) {
  return static_cast<int>(std::count_if(picture.pixels.begin(), picture.pixels.end(),
                                        [&](Pixel pixel) { return Matches(pixel, color, tolerance); }));
}

Entity* Glowing(Entity* entity, Pixel color) {
  // Channels go from 0..255 to 0..1, so kGrey's 128 becomes about 0.502.
  EntityColor(entity, color.red / 255.f, color.green / 255.f, color.blue / 255.f, 0);
  EntityFX(entity, kFullBright, 0);
  return entity;
}

void SceneTest::SetUp() {
  // A static local runs its initializer once, so later tests reuse the context, and a failure to
  // open it is remembered for all of them.
  static const bool has_context = host::OpenHeadlessContext(kWidth, kHeight);
  ASSERT_TRUE(has_context) << "no headless GL context; run scripts/setup";
  ClearTextureFilters();
  Graphics3D(kWidth, kHeight);
}

void SceneTest::TearDown() {
  // Callbacks go first, so that none set by the ended test is still registered during the cleanup
  // below.
  PreUpdateCalback(nullptr, nullptr);
  PostUpdateCalback(nullptr, nullptr);
  PreRenderCalback(nullptr, nullptr);
  PostRenderCalback(nullptr, nullptr);
  AmbientLight(0.5f, 0.5f, 0.5f);
  Wireframe(0);
  AmbientShader(nullptr);
  UseStencil(nullptr);
  ClearWorld(1, 1);
  // Comes last, so that errors raised by the cleanup itself count too.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

void SceneTest::Update(int times) {
  while (times-- > 0) UpdateWorld(1);
}

Picture SceneTest::Render() {
  RenderWorld();
  return Screen();
}

std::string SceneTest::SaveImage(const std::string& name, const Picture& picture) const {
  // A failed save marks the test as failed but does not stop it; the path is returned either way.
  EXPECT_TRUE(picture.SavePng(files.Path(name)));
  return files.Path(name);
}
