/*
 * Plays a small game level a thousand times and checks that neither memory nor OpenGL objects pile
 * up. A level creates many kinds of entity along with actions, collisions, a constraint, a shadow
 * and textures, runs two updates and a frame, and is then cleared. Things that outlive a level are
 * made once in the fixture, so they stay out of the count.
 */
#include "support/allocation_count.h"
#include "support/drawn_kinds.h"
#include "support/gl_queries.h"
#include "support/modes.h"
#include "support/scene_fixture.h"

namespace {

constexpr int kViewSize = 16;
constexpr int kMover = 1, kScenery = 2;

class LevelChangeTest : public SceneTest {
 protected:
  /// Makes what no command frees. The effect's camera hangs from the mask, where ClearWorld leaves it.
  void SetUp() override {
    SceneTest::SetUp();
    Graphics3D(kViewSize, kViewSize);
    mask_ = CreateQuad(nullptr);
    stencil_ = CreateStencil();
    // The mask also serves as the parent of the effect's camera, so freeing it in TearDown takes
    // the camera along.
    StencilMesh(stencil_, mask_, 1);
    Camera* looking_away = CreateCamera(mask_);
    CameraRange(looking_away, 1, 1.1f);
    PostFX* effect = CreatePostFX(looking_away, 1);
    PostFXAddRenderTarget(effect, 0, 1, 1, 8, 1);
    PostFXBuffer(effect, 0, 0, 1, 0);
  }

  void TearDown() override {
    FreeEntity(mask_);
    SceneTest::TearDown();
  }

  void PlayLevel(const KindSupplies& supplies) {
    Camera* camera = CreateCamera(nullptr);
    // A narrow, shallow view keeps the fluids quick.
    CameraRange(camera, 4, 9);
    CameraZoom(camera, 4);
    Light* light = CreateLight(2, nullptr);
    Pivot* place = CreatePivot(nullptr);
    // A distance of 6 puts the scenery between the camera's limits of 4 and 9.
    PositionEntity(place, 0, 0, 6, 0);
    for (const DrawnKind& kind : DrawnKinds()) kind.make(supplies, place);

    Mesh* crate = CreateCube(place);
    EntityTexture(crate, LoadTexture(supplies.heightmap.c_str(), 0), 0, 0, 0);
    CopyEntity(crate, place);
    ShadowObject* shadow = CreateShadow(crate, 0, nullptr);
    Pivot* mover = CreatePivot(nullptr);
    Constraint* tether = CreateConstraint(mover, light, 5);
    // The fade is queued behind the move. Neither action gets a free call of its own below, so
    // their memory counts against the level.
    AppendAction(ActMoveBy(mover, 0, 0, 10, 5), ActFadeTo(crate, 0, 0.1f));
    EntityType(mover, kMover, 0);
    EntityType(crate, kScenery, 0);
    Collisions(kMover, kScenery, kPolygons, kSlide);

    UpdateWorld(1);
    UpdateWorld(1);
    RenderWorld();
    UseStencil(stencil_);
    UseStencil(nullptr);
    Texture* photo = CreateTexture(kViewSize, kViewSize, 0);
    BackBufferToTex(photo, 0);

    ClearWorld(1, 0);
    // These are released by hand after the world is cleared, so freeing the constraint and the
    // shadow must work once the entities they were made for are gone.
    FreeTexture(photo);
    FreeTexture(LoadTexture(supplies.heightmap.c_str(), 0));
    FreeConstraint(tether);
    FreeShadow(shadow);
  }

 private:
  Mesh* mask_ = nullptr;
  Stencil* stencil_ = nullptr;
};

TEST_F(LevelChangeTest, AThousandLevelsLeaveMemoryAndGlObjectsFlat) {
  constexpr int kLevels = 1000;
  const KindSupplies supplies(files);
  // Lists that are kept for the next frame reach their size, and the driver compiles what it needs.
  for (int level = 0; level < 5; ++level) PlayLevel(supplies);
  const int gl_objects = CountGlObjects();
  const std::size_t bytes = AllocatedBytes();

  for (int level = 0; level < kLevels; ++level) {
    PlayLevel(supplies);
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "in level " << level;
  }
  // One byte lost per level would add up to 1000 and fail, while a single growth of up to 999
  // bytes passes. The objects below must match exactly.
  EXPECT_LT(AllocatedBytes(), bytes + kLevels) << "a byte or more stays of each level";
  EXPECT_EQ(CountGlObjects(), gl_objects);
}

}  // namespace
