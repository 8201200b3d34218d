
/*
 * Casts shadows onto a white wall and reads back how dark it becomes. The wall's brightness does
 * not depend on the lights, so a change at the centre comes from the shadow pass alone. The tests
 * alter one condition at a time, such as the caster's place, the light's range or the bound
 * framebuffer, and compare the centre pixel or the whole picture. Shadows made through the
 * fixture's helper belong to its list, and a test that frees one itself has to keep it out of that
 * list.
 */
#include "opengl.h"
#include "support/allocation_count.h"
#include "support/stage_fixture.h"

namespace {

/// A white wall, and a cube between it and a light on the right. The shadow covers the middle of the picture.
class ShadowTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    Card(kWhite, 10);
    light = AddLight(2);
    // From the light at (8, 2) in x and z, the line through the cube's centre at (4, 6) reaches
    // the wall's z of 10 at x = 0, the middle of the picture.
    cube = AtCastingPlace(CreateCube(nullptr));
  }
  void TearDown() override {
    // Shadows are freed while the stage and its entities still exist.
    for (ShadowObject* shadow : shadows) FreeShadow(shadow);
    StageTest::TearDown();
  }

  static Light* AddLight(int type) {
    Light* added = CreateLight(type, nullptr);
    PositionEntity(added, 8, 0, 2, 0);
    return added;
  }
  static Mesh* AtCastingPlace(Mesh* mesh) {
    PositionEntity(mesh, 4, 0, 6, 0);
    return mesh;
  }
  ShadowObject* Cast(Mesh* caster, int is_static = 0, Mesh* shape = nullptr) {
    return shadows.emplace_back(CreateShadow(caster, is_static, shape));
  }
  // Rounds an odd value up to the next even one, which hides a rounding difference of one: 127 and
  // 128 both give 128. Full white, 255, becomes 256, hence the value of kLit.
  static int Shade() { return (RenderCentre().red + 1) / 2 * 2; }
  static constexpr int kLit = 256, kShadowed = 128;

  Light* light;
  Mesh* cube;
  std::vector<ShadowObject*> shadows;
};

TEST_F(ShadowTest, HalvesTheLightWithinTheOutlineOnceForEachLight) {
  // Made without Cast, because the test frees it and TearDown would otherwise free it a second
  // time.
  ShadowObject* shadow = CreateShadow(cube, 0, nullptr);
  const Picture picture = Render();
  // The cube's outline meets the wall at x = -5.33 and x = 3.2.
  for (const int x : {32, 64, 82}) EXPECT_TRUE(IsColor(picture.At(x, 64), kGrey)) << x;
  // One unit on the wall is 6.4 pixels from the centre at 64, so the outline's edges lie near
  // pixels 30 and 84. These two columns are just outside them.
  for (const int x : {28, 86}) EXPECT_TRUE(IsColor(picture.At(x, 64), kWhite)) << x;
  EXPECT_TRUE(IsColor(picture.At(64, 30), kWhite));
  AddLight(1);
  // Both lights stand at the same place, so their shadows overlap and halve twice: 255 to 128 to
  // 64.
  EXPECT_TRUE(IsColor(RenderCentre(), {64, 64, 64}));
  FreeShadow(shadow);
  EXPECT_EQ(Shade(), kLit);
}

TEST_F(ShadowTest, NeedsAVisibleCasterInRangeOfAVisibleCastingLight) {
  Cast(cube);
  // A light of this type casts nothing. If it did, the centre would be 64 and not 128.
  AddLight(-2);
  for (Entity* entity : {cube, light}) {
    EXPECT_EQ(Shade(), kShadowed);
    HideEntity(entity);
    EXPECT_EQ(Shade(), kLit);
    ShowEntity(entity);
  }
  // The cube's centre is 4 away from the light in both x and z, a distance of 5.66, so the two
  // ranges lie just below and just above it.
  LightRange(light, 5.6f);
  EXPECT_EQ(Shade(), kLit);
  LightRange(light, 5.7f);
  EXPECT_EQ(Shade(), kShadowed);
}

TEST_F(ShadowTest, HoldsWithTheCameraInsideTheVolume) {
  Cast(cube);
  PositionEntity(camera, 1, 0, 8.5f, 0);
  // The wall is 1.5 units ahead and shows x from -0.5 to 2.5, entirely within the shadow. A volume
  // that already surrounds the eye must still be counted for each pixel.
  EXPECT_EQ(CountPixels(Render(), kGrey), kWidth * kHeight);
}

TEST_F(ShadowTest, ACasterBeyondTheCamerasRangeThrowsNothingTowardTheLight) {
  Cast(cube);
  CameraRange(camera, 1, 20);
  PositionEntity(light, 0, 0, 2, 0);
  // The wall now stands between the light and the caster, and the caster is 69 units from a camera
  // that sees only 20. Its volume leads away from the light and must not reach back to the wall.
  PositionEntity(cube, 0, 0, 60, 0);
  ScaleEntity(cube, 10, 10, 1, 0);
  PositionEntity(camera, 0, 0, -9, 0);
  EXPECT_EQ(Shade(), kLit);
}

TEST_F(ShadowTest, AStaticShadowStaysUntilItIsReset) {
  ShadowObject* shadow = Cast(cube, 1);
  EXPECT_EQ(Shade(), kShadowed);
  // Raised by 3, the cube would throw its shadow above the centre, so a dark centre means that the
  // old volume is still in use.
  MoveEntity(cube, 0, 3, 0);
  EXPECT_EQ(Shade(), kShadowed);
  ResetShadow(shadow);
  EXPECT_EQ(Shade(), kLit);
}

TEST_F(ShadowTest, FollowsItsShapeAndOutlivesItsMeshes) {
  Mesh* caster = CreateCube(nullptr);
  PositionEntity(caster, 8, 5, 2, 0);
  HideEntity(cube);
  // The caster is visible but stands away from the line to the centre, while the shape is hidden.
  // The shadow takes its outline and place from the shape, whose own visibility does not matter.
  Cast(caster, 0, cube);
  EXPECT_EQ(Shade(), kShadowed);
  // Emptying the surface changes nothing, because the shadow works from the geometry it took
  // earlier.
  ClearSurface(GetSurface(cube, 1), 1, 1);
  EXPECT_EQ(Shade(), kShadowed);
  MoveEntity(cube, 0, 3, 0);
  EXPECT_EQ(Shade(), kLit);
  // Moved back first, so that the light returning below can only be due to the freed mesh.
  MoveEntity(cube, 0, -3, 0);
  FreeEntity(cube);
  EXPECT_EQ(Shade(), kLit);
  FreeEntity(caster);
  EXPECT_EQ(Shade(), kLit);
}

TEST_F(ShadowTest, FollowsTheAnimatedPose) {
  Bone* bone = CreateBone(cube, cube);
  for (int vertex = 0; vertex < CountVertices(GetSurface(cube, 1)); ++vertex) {
    SkinMesh(cube, 1, vertex, 1, 1, 0, 0, 0, 0, 0, 0);
  }
  const int rise = AddAnimSeq(cube, 10);
  for (const int frame : {0, 10}) {
    PositionEntity(bone, 0, 0.3f * frame, 0, 0);
    // The key stores the bone's current position, so the bone is moved before each call.
    SetAnimKey(cube, frame, 1, 1, 0);
  }
  Cast(cube);
  // Frame 9 lies between the keys, with the cube 2.7 units up, which is enough to clear the
  // centre.
  for (const int frame : {0, 9}) {
    SetAnimTime(cube, frame, rise);
    UpdateWorld(1);
    EXPECT_EQ(Shade(), frame == 0 ? kShadowed : kLit);
  }
}

TEST_F(ShadowTest, ALargeVolumeIsDrawnWholeAndRebuiltWithoutAllocating) {
  Cast(AtCastingPlace(CreateSphere(24, nullptr)));
  const int coarse = CountPixels(Render(), kGrey);
  FreeShadow(shadows.back());
  shadows.clear();
  Cast(AtCastingPlace(CreateSphere(100, nullptr)));
  // Guards the comparison below, which two missing shadows would also pass.
  ASSERT_GT(coarse, 400);
  EXPECT_NEAR(CountPixels(Render(), kGrey), coarse, coarse / 30);
  // The render just above has already built this volume once, so a further one must reuse its
  // memory.
  EXPECT_EQ(AllocationsDuring(RenderWorld), 0u);
}

TEST_F(ShadowTest, IsUntouchedByFogTheAmbientShaderAndTheLastDraw) {
  Cast(cube);
  Mesh* last = Card(kRed, 2);
  MoveEntity(last, 0, 3.5f, 0);
  // The card lies above the centre, and its texture is fully transparent and masked. What matters
  // is the state that it leaves behind as the last thing drawn: masking, adding, vertex colours
  // and no culling.
  EntityTexture(last, SolidTexture({0, 255, 0, 0}, kMasked), 0, 0, 0);
  EntityFX(last, kVertexColors | kTwoSided, 0);
  EntityBlend(last, 3, 0);
  EntityOrder(last, -1, 0);
  CameraFogMode(camera, 1);
  CameraFogColor(camera, 1, 1, 1);
  // The range ends behind the camera, so everything is fully fogged in white. Fog on the darkening
  // itself would hide the shadow.
  CameraFogRange(camera, -2, -1);
  EXPECT_EQ(Shade(), kShadowed);

  AmbientShader(CreateShader("", "", "void main() { gl_FragColor = vec4(1); }"));
  Card(kWhite, 11);
  EXPECT_EQ(Shade(), kShadowed);
}

TEST_F(ShadowTest, FallsInTexturesAndPostEffectsToo) {
  Cast(cube);
  const Picture direct = Render();
  Texture* texture = CreateTexture(kWidth, kHeight, 1);
  CameraToTex(texture, camera, 0);
  Picture copy(kWidth, kHeight);
  TexToBuffer(texture, copy.Bytes(), 0);
  // The centre is the same in a copy that is upside down.
  EXPECT_TRUE(IsColor(copy.At(64, 64), kGrey));
  FreeTexture(texture);

  PostFX* fx = CreatePostFX(camera, 1);
  PostFXAddRenderTarget(fx, 0, 1, 1, 8, 1);
  PostFXBuffer(fx, 0, 0, 1, 0);
  EXPECT_TRUE(IsSamePicture(Render(), direct));
}

/// A host's framebuffer with colour and depth only, bound while the object lives.
class FramebufferWithoutStencil {
 public:
  FramebufferWithoutStencil(int width, int height) {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(2, images_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    const GLenum formats[] = {GL_RGBA8, GL_DEPTH_COMPONENT24},
                 attachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    for (int index = 0; index < 2; ++index) {
      glBindRenderbuffer(GL_RENDERBUFFER, images_[index]);
      glRenderbufferStorage(GL_RENDERBUFFER, formats[index], width, height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachments[index], GL_RENDERBUFFER, images_[index]);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
  }
  ~FramebufferWithoutStencil() {
    // The window is bound again before the tests' teardown, since a local object is destroyed when
    // the test body ends.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(2, images_);
  }
  // A copy would delete the same GL names twice.
  FramebufferWithoutStencil(const FramebufferWithoutStencil&) = delete;
  FramebufferWithoutStencil& operator=(const FramebufferWithoutStencil&) = delete;

  /// Or the window.
  void Bind(bool is_own) const { glBindFramebuffer(GL_FRAMEBUFFER, is_own ? framebuffer_ : 0); }

 private:
  GLuint framebuffer_, images_[2];
};

TEST_F(ShadowTest, DarkensNothingWithoutAStencilBuffer) {
  const FramebufferWithoutStencil framebuffer(kWidth, kHeight);
  const Picture unshadowed = Render();
  Cast(cube);
  EXPECT_TRUE(IsSamePicture(Render(), unshadowed));
}

TEST_F(ShadowTest, EachPassCountsInTheFramebufferThatItDrawsInto) {
  const FramebufferWithoutStencil framebuffer(kWidth, kHeight);
  framebuffer.Bind(false);
  Texture* texture = CreateTexture(kWidth, kHeight, 1);
  PostFX* fx = CreatePostFX(camera, 1);
  PostFXAddRenderTarget(fx, 0, 1, 0, 8, 1);
  PostFXBuffer(fx, 0, 0, 1, 0);
  for (const bool made_in_window : {true, false}) {
    for (const bool drawn_in_window : {true, false}) {
      SCOPED_TRACE(testing::Message()
                   << "made in the window " << made_in_window << ", drawn there " << drawn_in_window);
      // The shadow is made under one binding and drawn under another, so whether there is a
      // stencil buffer has to be decided for each pass and not when the shadow is created.
      framebuffer.Bind(!made_in_window);
      ShadowObject* shadow = CreateShadow(cube, 0, nullptr);
      framebuffer.Bind(!drawn_in_window);
      RenderWorld();
      // The host's framebuffer has nothing to count in, and is not darkened all over either.
      framebuffer.Bind(!drawn_in_window);
      EXPECT_TRUE(IsColor(Screen().At(64, 64), drawn_in_window ? kGrey : kWhite));
      // The post effect ends in the window.
      framebuffer.Bind(false);
      EXPECT_TRUE(IsColor(Screen().At(64, 64), kGrey));

      framebuffer.Bind(!drawn_in_window);
      // The copy is dark in all four combinations, whichever framebuffer the host has bound.
      CameraToTex(texture, camera, 0);
      Picture copy(kWidth, kHeight);
      TexToBuffer(texture, copy.Bytes(), 0);
      EXPECT_TRUE(IsColor(copy.At(64, 64), kGrey));
      // Freed in each round, or the shadows of later rounds would darken the centre further.
      FreeShadow(shadow);
    }
  }
  FreeTexture(texture);
}

}  // namespace
