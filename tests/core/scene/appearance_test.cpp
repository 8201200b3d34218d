/*
 * Checks which entities an appearance setter, a draw order or a brush reaches, by rendering a
 * small scene and reading the centre pixel. BuildScene clears the world and sets up a group, a
 * pivot and a white quad in a line of descent; a test then changes the group and looks at the
 * quad, the only one of the three that is drawn. BuildScene replaces `group` and `quad`, so
 * pointers from before a call are stale.
 */
#include <functional>

#include "support/placement.h"
#include "support/scene_fixture.h"

namespace {

/// A white quad, two levels below `group`, fills the view of a camera that clears to blue.
class EntityAppearance : public SceneTest {
 protected:
  void BuildScene() {
    ClearWorld(1, 0);
    AmbientLight(0.8f, 0.8f, 0.8f);
    CameraClsColor(CreateCamera(nullptr), 0, 0, 1);
    group = PlacedPivot(nullptr, {0, 0, 2}, {}, {3, 3, 3});
    quad = CreateQuad(CreatePivot(group));
  }

  // White under an ambient light of 0.8: 0.8 * 255 = 204.
  static constexpr Pixel kPlain{204, 204, 204};
  Entity *group = nullptr, *quad = nullptr;
};

// Any recursive argument but 0 counts as true, hence the 5. Expected pixels include the blue
// behind: at alpha 0.25 the quad gives 51 and the background 0.75 * 255 = 191, so blue is 242.
TEST_F(EntityAppearance, SettersReachDescendantsOnlyWhenRecursive) {
  const struct {
    const char* name;
    std::function<void(Entity*, int)> set;
    Pixel shown;
  } cases[] = {
      {"colour", [](Entity* e, int r) { EntityColor(e, 1, 0.5f, 0.25f, r); }, {204, 102, 51}},
      {"colour and alpha", [](Entity* e, int r) { EntityColor2(e, 1, 0.5f, 0, 0.5f, r); }, {102, 51, 128}},
      {"red", [](Entity* e, int r) { EntityRed(e, 0.5f, r); }, {102, 204, 204}},
      {"green", [](Entity* e, int r) { EntityGreen(e, 0.5f, r); }, {204, 102, 204}},
      {"blue", [](Entity* e, int r) { EntityBlue(e, 0.5f, r); }, {204, 204, 102}},
      {"alpha", [](Entity* e, int r) { EntityAlpha(e, 0.25f, r); }, {51, 51, 242}},
      {"multiply", [](Entity* e, int r) { EntityBlend(e, 2, r); }, {0, 0, 204}},
      {"full-bright", [](Entity* e, int r) { EntityFX(e, kFullBright, r); }, kWhite}};
  for (const auto& [name, set, shown] : cases) {
    SCOPED_TRACE(name);
    BuildScene();
    set(group, 0);
    EXPECT_TRUE(IsColor(RenderCentre(), kPlain));
    set(group, 5);
    EXPECT_TRUE(IsColor(RenderCentre(), shown));
  }
}

TEST_F(EntityAppearance, ARecursiveOrderLiftsDescendantsOverNearerMeshes) {
  BuildScene();
  Mesh* nearer = CreateQuad(nullptr);
  PositionEntity(nearer, 0, 0, 1.5f, kLocal);
  EntityColor(nearer, 0, 0, 0, 0);

  EntityOrder(group, -1, 0);
  // The order went to the group alone, so depth still decides and the black quad at 1.5 covers the
  // one at 2.
  EXPECT_TRUE(IsColor(RenderCentre(), kBlack));
  EntityOrder(group, -1, 5);
  EXPECT_TRUE(IsColor(RenderCentre(), kPlain));
}

TEST_F(EntityAppearance, AnEntitysBrushIsHandedOutAndPaintedOnAsACopy) {
  BuildScene();
  EntityColor(group, 1, 0, 0, 0);
  EntityFX(group, kFullBright, 0);
  Brush* brush = GetEntityBrush(group);
  EntityColor(group, 0, 1, 0, 0);

  PaintEntity(GetParentEntity(quad), brush);
  EXPECT_TRUE(IsColor(RenderCentre(), kPlain));
  PaintEntity(quad, brush);
  FreeBrush(brush);
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));
}

}  // namespace
