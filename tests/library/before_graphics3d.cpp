// A host that draws before it has called Graphics3D. This needs a process of its own: Graphics3D, once
// called, cannot be undone, and every other suite calls it.
#include <gtest/gtest.h>
#include <veltrim.h>

#include "headless_context.h"
#include "opengl.h"
#include "picture.h"

namespace {

constexpr int kSize = 32;

Entity* FullBright(Entity* entity, float red, float green, float blue, float x) {
  EntityColor(entity, red, green, blue, 0);
  EntityFX(entity, 1, 0);
  PositionEntity(entity, x, 0, 0, 0);
  return entity;
}

TEST(BeforeGraphics3D, DrawingDoesNothingAndTheFirstFrameIsWhole) {
  ASSERT_TRUE(host::OpenHeadlessContext(kSize, kSize));
  Camera* camera = CreateCamera(nullptr);
  CameraViewport(camera, 0, 0, kSize, kSize);
  MoveEntity(camera, 0, 0, -6);
  // A mesh keeps its geometry in buffers, and sprites stream theirs: both must reach the first frame.
  FullBright(CreateCube(nullptr), 1, 0, 0, -2.5f);
  FullBright(CreateSprite(nullptr), 0, 0, 1, 2.5f);
  Stencil* stencil = CreateStencil();
  Mesh* mask = CreateCube(nullptr);
  StencilMesh(stencil, mask, 1);
  Texture* target = CreateTexture(kSize, kSize, 1);
  ASSERT_TRUE(target);

  const unsigned char bright = 200;
  glClearColor(bright / 255.0f, bright / 255.0f, bright / 255.0f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  RenderWorld();
  UseStencil(stencil);
  UseStencil(nullptr);
  CameraToTex(target, camera, 0);
  DepthBufferToTex(target, camera);
  const host::Picture untouched = host::Picture::FromScreen(kSize, kSize);
  EXPECT_EQ(untouched.At(9, 16).red, bright) << "nothing may be drawn before Graphics3D";
  EXPECT_EQ(untouched.At(9, 16).green, bright);

  Graphics3D(kSize, kSize);
  RenderWorld();
  const host::Picture frame = host::Picture::FromScreen(kSize, kSize);
  struct Expected {
    int x;
    host::Pixel pixel;
  };
  for (const auto& [x, pixel] :
       {Expected{9, {255, 0, 0}}, Expected{16, {0, 0, 0}}, Expected{23, {0, 0, 255}}}) {
    const host::Pixel& drawn = frame.At(x, kSize / 2);
    EXPECT_EQ(drawn.red, pixel.red) << "at x = " << x;
    EXPECT_EQ(drawn.green, pixel.green) << "at x = " << x;
    EXPECT_EQ(drawn.blue, pixel.blue) << "at x = " << x;
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  FreeTexture(target);
  FreeEntity(mask);
  ClearWorld(1, 1);
}

}  // namespace
