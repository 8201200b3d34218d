/*
 * Checks the commands that act on the whole world: callbacks around updates and frames, clearing,
 * wireframe and antialiasing. The callback tests record what their hooks see, so the recorded
 * sequence shows when each hook ran. The others render a scene and compare colours or pixel
 * counts, or ask OpenGL for a setting.
 */
#include <GL/gl.h>

#include <functional>
#include <string>

#include "support/placement.h"
#include "support/scene_fixture.h"

namespace {

using WorldCommands = SceneTest;
using Hook = std::function<void()>;

// The pointer leads to a Hook owned by the test, which has to stay alive while it is registered.
void CallHook(void* hook) { (*static_cast<Hook*>(hook))(); }

TEST_F(WorldCommands, UpdateCallbacksSurroundTheActions) {
  Entity* entity = CreatePivot(nullptr);
  Action* drift = ActVector(entity, 1, 0, 0);
  std::vector<float> seen;
  Hook before = [&] { seen.push_back(EntityX(entity, kGlobal)); };
  Hook after = [&] { seen.push_back(100 + EntityX(entity, kGlobal)); };
  PreUpdateCalback(CallHook, &before);
  PostUpdateCalback(CallHook, &after);

  UpdateWorld(1);
  RenderWorld();
  PreUpdateCalback(nullptr, &before);
  UpdateWorld(1);
  PostUpdateCalback(CallHook, &before);
  FreeAction(drift);
  UpdateWorld(1);
  // The action moves the entity by 1 per update. The first update records 0 before the move and
  // 101 after it, the second only 102, and the third, with the action freed, finds the entity
  // still at 2.
  EXPECT_EQ(seen, (std::vector<float>{0, 101, 102, 2}));
}

TEST_F(WorldCommands, RenderCallbacksSurroundTheDrawing) {
  Camera* camera = CreateCamera(nullptr);
  Pixel drawn;
  // The colour is changed inside the callback, so green shows only if the callback runs before the
  // camera clears. The second hook finds it only if it runs after.
  Hook before = [&] { CameraClsColor(camera, 0, 1, 0); };
  Hook after = [&] { drawn = Screen().At(0, 0); };
  RenderWorld();
  PreRenderCalback(CallHook, &before);
  PostRenderCalback(CallHook, &after);

  RenderWorld();
  EXPECT_TRUE(IsColor(drawn, kGreen));
}

TEST_F(WorldCommands, RenderCallbacksRunWithoutACameraButNotInAnUpdate) {
  std::string calls;
  Hook before = [&] { calls += "before "; };
  Hook after = [&] { calls += "after"; };
  PreRenderCalback(CallHook, &before);
  PostRenderCalback(CallHook, &after);

  UpdateWorld(1);
  RenderWorld();
  EXPECT_EQ(calls, "before after");
}

TEST_F(WorldCommands, ClearWorldEmptiesTheTreeAndKeepsTheRootAndTheSettings) {
  Entity* root = GetParentEntity(CreatePivot(nullptr));
  EntityOrder(CreateCamera(GetChild(root, 1)), -1, 0);
  // Eight is the number of lights that OpenGL guarantees. If the cleared ones kept their places,
  // the new light below might find none.
  for (int i = 0; i < 8; ++i) CreateLight(1, nullptr);
  AmbientLight(0, 0, 1);
  RenderWorld();

  ClearWorld(0, 1);
  EXPECT_EQ(CountChildren(root), 9);
  ClearWorld(1, 0);
  EXPECT_EQ(CountChildren(root), 0);

  Entity* pivot = PlacedPivot(nullptr, {50, 0, 0});
  EXPECT_EQ(GetParentEntity(pivot), root);
  CreateCamera(pivot);
  PositionEntity(CreateQuad(pivot), 0, 0, 2, kLocal);
  LightColor(CreateLight(1, nullptr), 1, 0, 0);
  // Red comes from the new light and blue from the ambient setting, which survived the clearing. A
  // white light left over would add green.
  EXPECT_TRUE(IsColor(RenderCentre(), {255, 0, 255}));
}

TEST_F(WorldCommands, WireframeOutlinesFrontFacesOnly) {
  constexpr int kFilled = 64 * 64;
  CreateCamera(nullptr);
  Mesh* quad = CreateQuad(PlacedPivot(nullptr, {0, 0, 2}));
  EntityFX(quad, kFullBright | kTwoSided, 0);

  Wireframe(1);
  // Four edges and the diagonal between the two triangles are about 64 pixels each.
  EXPECT_NEAR(CountPixels(Render(), kWhite), 5 * 64, 64);
  TurnEntity(quad, 0, 180, 0, kLocal);
  EXPECT_EQ(CountPixels(Render(), kWhite), kFilled);
  TurnEntity(quad, 0, 180, 0, kLocal);
  Wireframe(0);
  EXPECT_EQ(CountPixels(Render(), kWhite), kFilled);
}

TEST_F(WorldCommands, AntiAliasSwitchesMultisampling) {
  constexpr GLenum kMultisample = 0x809D;  // missing from the GL header of Windows
  AntiAlias(0);
  EXPECT_FALSE(glIsEnabled(kMultisample));
  AntiAlias(4);
  EXPECT_TRUE(glIsEnabled(kMultisample));
}

}  // namespace
