/*
 * Lights a tiny quad and reads its colour to check light types, range, cones, colours, highlights,
 * hiding, copying and the limit of eight lights. The fixture turns the ambient light off, so
 * brightness comes from the lights a test adds, and zooms in until the quad fills the centre of
 * the picture. Lights are usually placed with LightInFront, 4 units away, which makes the falloff
 * easy to work out. One test reads GL's own light state, so it depends on RenderWorld having
 * passed the lights on.
 */
#include <GL/gl.h>

#include "support/placement.h"
#include "support/scene_fixture.h"

namespace {

constexpr int kDirectional = 1, kPoint = 2, kSpot = 3;
constexpr Pixel kHalfLit = kGrey;

/// GL lights vertices, so the camera zooms in on a white quad small enough to count as one point: the origin,
/// facing -z.
class Lights : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    AmbientLight(0, 0, 0);
    camera = CreateCamera(nullptr);
    PositionEntity(camera, 0, 0, -5, kLocal);
    CameraZoom(camera, 2000);
    probe = CreateQuad(nullptr);
    ScaleEntity(probe, 0.005f, 0.005f, 0.005f, kLocal);
  }

  /// Four units in front of the probe, facing it.
  static Light* LightInFront(int type, float range) {
    Light* light = CreateLight(type, nullptr);
    PositionEntity(light, 0, 0, -4, kLocal);
    LightRange(light, range);
    return light;
  }

  Entity *camera = nullptr, *probe = nullptr;
};

// A directional light follows the cosine of its angle, 0.5 at 60 degrees, and ignores range. Point
// and spot lights fade as range / distance: 2 / 4 gives 128 and 1 / 4 gives 64. At range 1000 the
// result saturates, so only the edge of the spot's cone, between 44 and 46 degrees, shows. Type 0
// acts as directional, and a negative type as its positive one.
TEST_F(Lights, EachTypeAnswersToDirectionAndRangeInItsOwnWay) {
  const struct {
    int type;
    float range, yaw;
    std::uint8_t level;
  } cases[] = {
      {kDirectional, 1, 0, 255}, {kDirectional, 1, 60, 128}, {kDirectional, 1, 180, 0}, {kPoint, 2, 0, 128},
      {kPoint, 1, 180, 64},      {kSpot, 2, 0, 128},         {kSpot, 4, 20, 137},  // cos(20) to the tenth
      {kSpot, 1000, 44, 255},    {kSpot, 1000, 46, 0},       {-kPoint, 2, 180, 128},    {0, 1, 60, 128}};
  for (const auto& [type, range, yaw, level] : cases) {
    Light* light = LightInFront(type, range);
    RotateEntity(light, 0, yaw, 0, kLocal);
    EXPECT_TRUE(IsColor(RenderCentre(), {level, level, level})) << type << " " << range << " " << yaw;
    FreeEntity(light);
  }
  EXPECT_TRUE(IsColor(RenderCentre(), kBlack));
}

TEST_F(Lights, ConeAnglesAreFullAngles) {
  Light* spot = LightInFront(kSpot, 1000);
  // The outer angle of 60 spans both sides, so the light ends 30 degrees off its axis, between the
  // two rotations below.
  LightConeAngles(spot, 20, 60);
  RotateEntity(spot, 29, 0, 0, kLocal);
  EXPECT_TRUE(IsColor(RenderCentre(), kWhite));
  RotateEntity(spot, 31, 0, 0, kLocal);
  EXPECT_TRUE(IsColor(RenderCentre(), kBlack));
}

TEST_F(Lights, ColoursAddToTheAmbientLightAndNegativeOnesDarken) {
  AmbientLight(0.2f, 0.4f, 0.6f);
  LightColor(CreateLight(kDirectional, nullptr), 0.4f, 0, 0);
  LightColor(CreateLight(kDirectional, nullptr), 0.2f, 0, -0.4f);
  // Red is 0.2 + 0.4 + 0.2 = 0.8, green stays at 0.4 and blue is 0.6 - 0.4 = 0.2.
  EXPECT_TRUE(IsColor(RenderCentre(), {204, 102, 51}));
}

TEST_F(Lights, HighlightsAreWhiteFromEveryLight) {
  HideEntity(CreateLight(kDirectional, nullptr));  // GL gives only its first light a highlight by default
  // A black light adds no diffuse colour, so what shows is the highlight alone.
  LightColor(CreateLight(kDirectional, nullptr), 0, 0, 0);
  EntityShininess(probe, 0.5f, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kHalfLit));
}

TEST_F(Lights, StayPutInTheWorldWhereverTheCameraIs) {
  Light* light = CreateLight(kSpot, PlacedPivot(nullptr, {0, 0, -4}));
  LightRange(light, 2);
  PositionEntity(camera, 3, 2, -4, kLocal);
  PointEntity(camera, probe, 30);
  // Still 4 units from the probe with a range of 2, so half the light arrives from wherever the
  // camera looks.
  EXPECT_TRUE(IsColor(RenderCentre(), kHalfLit));
}

TEST_F(Lights, GoOutOnlyWhenHiddenThemselves) {
  Entity* holder = CreatePivot(nullptr);
  Light* light = CreateLight(kDirectional, holder);
  // Hiding a parent hides its meshes but does not switch off a light below it.
  HideEntity(holder);
  EXPECT_TRUE(IsColor(RenderCentre(), kWhite));
  HideEntity(light);
  EXPECT_TRUE(IsColor(RenderCentre(), kBlack));
  ShowEntity(light);
  EXPECT_TRUE(IsColor(RenderCentre(), kWhite));
}

TEST_F(Lights, InheritNothingFromTheOneThatHeldTheirPlace) {
  for (int earlier_type : {kDirectional, kPoint, kSpot}) {
    for (int type : {kDirectional, kPoint, kSpot}) {
      // The earlier light gets a short range, a narrow cone and a turned direction, and is
      // rendered so that GL holds these values when the later light moves into its place.
      Light* earlier = LightInFront(earlier_type, 0.1f);
      LightConeAngles(earlier, 0, 1);
      RotateEntity(earlier, 0, 120, 0, kLocal);
      // Range 4 at a distance of 4 gives full strength, so half of white comes from the colour
      // alone. A point light is turned away as well, which must not matter.
      Light* light = LightInFront(type, 4);
      LightColor(light, 0.5f, 0.5f, 0.5f);
      if (type == kPoint) RotateEntity(light, 0, 120, 0, kLocal);
      RenderWorld();

      FreeEntity(earlier);
      EXPECT_TRUE(IsColor(RenderCentre(), kHalfLit)) << type << " after " << earlier_type;
      FreeEntity(light);
    }
  }
}

TEST_F(Lights, TheKthLightIsGlLightK) {
  Light* lights[4];
  for (int i = 0; i < 4; ++i) {
    lights[i] = CreateLight(kDirectional, nullptr);
    LightColor(lights[i], i, 0, 0);
    // Rendering after each creation puts each light into GL before one is taken out.
    RenderWorld();
  }
  FreeEntity(lights[1]);
  RenderWorld();

  std::vector<float> reds;
  for (int i = 0; i < 3; ++i) {
    float diffuse[4];
    glGetLightfv(GL_LIGHT0 + i, GL_DIFFUSE, diffuse);
    reds.push_back(diffuse[0]);
  }
  // Freeing the second light moves the later ones down a place, and the place left over at the end
  // must be switched off.
  EXPECT_TRUE(AreNear(reds, {0, 2, 3}));
  EXPECT_FALSE(glIsEnabled(GL_LIGHT3));
}

TEST_F(Lights, ACopyShinesLikeItsSource) {
  Light* spot = LightInFront(kSpot, 2);
  LightColor(spot, 1, 0.5f, 0);
  LightConeAngles(spot, 0, 20);
  Entity* copy = CopyEntity(spot, nullptr);
  FreeEntity(spot);

  EXPECT_TRUE(IsColor(RenderCentre(), {128, 64, 0}));
  // The full cone of 20 reaches 10 degrees to each side, so a turn of 11 takes the probe out of
  // it.
  TurnEntity(copy, 0, 11, 0, kLocal);
  EXPECT_TRUE(IsColor(RenderCentre(), kBlack));
}

TEST_F(Lights, ANinthIsRefusedUntilOneIsFreed) {
  Entity* rig = CreatePivot(nullptr);
  // Eight lights of 0.0625 add up to 0.5, so a ninth that slipped in would brighten the probe.
  for (int i = 0; i < 8; ++i) LightColor(CreateLight(kDirectional, rig), 0.0625f, 0.0625f, 0.0625f);

  EXPECT_EQ(CreateLight(kPoint, rig), nullptr);
  EXPECT_EQ(CopyEntity(GetChild(rig, 1), rig), nullptr);
  EXPECT_EQ(CountChildren(rig), 8);
  EXPECT_TRUE(IsColor(RenderCentre(), kHalfLit));

  FreeEntity(GetChild(rig, 3));
  // Seven lights remain, so the copied rig finds room for one and goes without the other six.
  EXPECT_EQ(CountChildren(CopyEntity(rig, nullptr)), 1);
}

}  // namespace
