/*
 * Tests a fluid, a mesh whose surface is rebuilt at render time where a field crosses a threshold;
 * blobs, a host function or an array supply the field. The fixture makes one full-bright fluid,
 * and its helpers render before they read surface 1, so what they return belongs to the latest
 * render. The tests compare those world-space vertices with shapes known from arithmetic, or check
 * pixels where drawing order, culling or blending matters.
 */
#include <cmath>
#include <limits>

#include "opengl.h"
#include "support/allocation_count.h"
#include "support/mesh_reading.h"
#include "support/stage_fixture.h"

namespace {

float Distance(const Triple& a, const Triple& b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

class FluidTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    fluid = CreateFluid();
    EntityFX(fluid, kFullBright, 0);
  }

  Blob* BlobAt(const Triple& at, float charge = 1) {
    Blob* blob = CreateBlob(fluid, charge, nullptr);
    PositionEntity(blob, at[0], at[1], at[2], 0);
    return blob;
  }

  std::vector<Triple> RenderVertices() {
    RenderWorld();
    Surface* surface = GetSurface(fluid, 1);
    std::vector<Triple> vertices;
    for (int vertex = 0; vertex < CountVertices(surface); ++vertex)
      vertices.push_back(PositionOf(surface, vertex));
    return vertices;
  }

  // The vertex count keeps an empty mesh from passing the loop. A failed ASSERT leaves only this
  // helper, so the calling test carries on.
  void ExpectSphere(const Triple& centre, float radius) {
    const std::vector<Triple> vertices = RenderVertices();
    ASSERT_GT(vertices.size(), 100u);
    for (const Triple& vertex : vertices) ASSERT_NEAR(Distance(vertex, centre), radius, 0.05f * radius);
  }

  Fluid* fluid = nullptr;
};

TEST_F(FluidTest, ABlobIsABallWhoseRadiusFollowsChargeAndThreshold) {
  EXPECT_TRUE(RenderVertices().empty());
  const Triple centre{0.3f, 0.2f, 6};
  BlobAt(centre);
  // A blob's field falls off as charge / distance², so the radius is sqrt(charge / threshold):
  // sqrt(1 / 0.5) = 1.41 with the initial threshold, and sqrt(1 / 0.25) = 2 after the change.
  ExpectSphere(centre, std::sqrt(2.0f));
  FluidThreshold(fluid, 0.25f);
  ExpectSphere(centre, 2);

  // Blobs lie in world space, so moving their fluid far away must neither shift the ball nor get
  // it culled.
  PositionEntity(fluid, 5000, 0, 0, 0);
  ExpectSphere(centre, 2);
  EXPECT_TRUE(IsColor(RenderCentre(), kWhite));
}

TEST_F(FluidTest, NormalsAndFrontFacesPointOutwards) {
  const Triple centre{0.3f, 0.2f, 6};
  BlobAt(centre, 2);
  for (const int fx : {0, kFlatShaded}) {
    EntityFX(fluid, fx, 0);
    const std::vector<Triple> vertices = RenderVertices();
    Surface* surface = GetSurface(fluid, 1);
    for (int vertex = 0; vertex < static_cast<int>(vertices.size()); ++vertex) {
      const Triple normal = NormalOf(surface, vertex);
      float outwards = 0;
      for (int axis = 0; axis < 3; ++axis) outwards += normal[axis] * (vertices[vertex][axis] - centre[axis]);
      ASSERT_GT(outwards, 0) << "fx " << fx;
    }
    EXPECT_EQ(NormalOf(surface, 0) == NormalOf(surface, 1), fx == kFlatShaded);
  }
  // The card cuts through the middle of the ball at z 6. The front of the ball, at z 4, must hide
  // it; with reversed winding only the back wall at z 8 would be drawn, and red would show.
  Card(kRed, centre[2]);
  EXPECT_TRUE(IsColor(RenderCentre(), kGrey));
}

TEST_F(FluidTest, BlobsMergeAndAreCopiedAndFreedInAnyOrder) {
  Blob* left = BlobAt({-1.7f, 0, 6});
  // One blob gives 1 / 1.7² = 0.35 at the centre, below 0.5, so there is a gap. The second blob
  // doubles that to 0.69 and closes it.
  EXPECT_TRUE(IsColor(RenderCentre(), kBlack));
  Blob* right = CopyEntity(left, nullptr);
  PositionEntity(right, 1.7f, 0, 6, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kWhite));
  FreeEntity(left);
  ExpectSphere({1.7f, 0, 6}, std::sqrt(2.0f));

  Mesh* copy = CopyEntity(fluid, nullptr);
  const int vertex_count = CountVertices(GetSurface(fluid, 1));
  FreeEntity(fluid);
  fluid = CreateFluid();
  // The fluid that held this blob is gone by now. Copying and freeing the orphan must still work,
  // and must add nothing to the new fluid.
  CopyEntity(right, nullptr);
  FreeEntity(right);
  EXPECT_EQ(CountPixels(Render(), kBlack), kWidth * kHeight);
  EXPECT_EQ(CountVertices(GetSurface(copy, 1)), vertex_count);
}

TEST_F(FluidTest, ABlobExactlyOnASampleGivesFiniteVertices) {
  CameraRange(camera, 1, 1024);
  // The blobs pile up at one point, so the total charge runs 0.01, 0.01, -0.99, 0.01. At zero
  // distance a plain division would give infinity, or NaN for charge 0, and spread into the
  // vertices.
  for (const float charge : {0.01f, 0.0f, -1.0f, 1.0f}) {
    BlobAt({0, 0, 8}, charge);
    RenderWorld();
    for (const float number : GeometryOf(fluid)) ASSERT_TRUE(std::isfinite(number)) << charge;
  }
}

TEST_F(FluidTest, AHostFunctionLiesInWorldSpaceAndMayCallGl) {
  FluidFunction(fluid, [](float x, float y, float z) {
    glDisableClientState(GL_VERTEX_ARRAY);
    glEnable(GL_LIGHTING);
    return 1 - (x * x + y * y + z * z) / 100;
  });
  PositionEntity(camera, 0, 0, -20, 0);
  ScaleEntity(fluid, 2, 3, 4, 0);
  Card(kRed, 50);  // Drawn first, and leaves lighting off.
  // 1 - r² / 100 falls to 0.5 at r = sqrt(50) = 7.07. The fluid's scale would turn the ball into
  // an ellipsoid if it were applied.
  ExpectSphere({0, 0, 0}, std::sqrt(50.0f));
  EXPECT_TRUE(IsColor(RenderCentre(), kWhite));
}

TEST_F(FluidTest, AHostFunctionIsAskedForANormalAlongXThenYThenZFromItsFarSide) {
  // Static, so that the lambda can reach it without a capture and still convert to a plain
  // function pointer.
  static std::vector<Triple> asked;
  asked.clear();
  FluidFunction(fluid, [](float x, float y, float z) {
    asked.push_back({x, y, z});
    return 1 - (x * x + y * y + z * z) / 100;
  });
  PositionEntity(camera, 0, 0, -20, 0);
  const std::vector<Triple> vertices = RenderVertices();
  ASSERT_FALSE(vertices.empty());
  const Triple& at = vertices.front();
  const auto is_near = [](const Triple& a, const Triple& b) { return Distance(a, b) < 1e-3f; };
  // Finds the first call one unit to the -x side of the vertex; the next five must complete the
  // pattern, in which z goes + before -, unlike x and y.
  std::size_t first = 0;
  while (first + 6 <= asked.size() && !is_near(asked[first], {at[0] - 1, at[1], at[2]})) ++first;
  ASSERT_LE(first + 6, asked.size());
  const Triple expected[] = {{at[0] - 1, at[1], at[2]}, {at[0] + 1, at[1], at[2]}, {at[0], at[1] - 1, at[2]},
                             {at[0], at[1] + 1, at[2]}, {at[0], at[1], at[2] + 1}, {at[0], at[1], at[2] - 1}};
  for (int sample = 0; sample < 6; ++sample)
    EXPECT_TRUE(is_near(asked[first + sample], expected[sample])) << sample;
}

TEST_F(FluidTest, AnArrayIsPlacedByTheEntityAndReadAtEveryRender) {
  std::vector<float> replaced(1), samples(2 * 3 * 4, 1.0f);
  FluidArray(fluid, replaced.data(), 1, 1, 1);
  FluidArray(fluid, samples.data(), 2, 3, 4);
  PositionEntity(fluid, 0, -1, 6, 0);
  RotateEntity(fluid, 0, 90, 0, 0);
  ScaleEntity(fluid, 0.5f, 0.5f, 0.5f, 0);

  // The ones reach from -1 to the size of each axis, and local z points along world -x.
  Triple low{99, 99, 99}, high{-99, -99, -99};
  for (const Triple& vertex : RenderVertices()) {
    for (int axis = 0; axis < 3; ++axis)
      low[axis] = std::fmin(low[axis], vertex[axis]), high[axis] = std::fmax(high[axis], vertex[axis]);
  }
  EXPECT_TRUE(IsNear(low, {-2, -1.5f, 5.5f}, 0.26f));
  EXPECT_TRUE(IsNear(high, {0.5f, 0.5f, 7}, 0.26f));

  // A ramp in every axis has its threshold on a plane.
  for (int i = 0; i < 24; ++i) samples[i] = i % 2 + 2 * (i / 2 % 3) + 3 * (i / 6);
  // The buffer was changed in place with no new call to FluidArray, so the next render has to read
  // it again.
  FluidThreshold(fluid, 7.1f);
  PositionEntity(camera, 0, 0, 3, 0);
  int inside = 0;
  for (const auto& [world_x, world_y, world_z] : RenderVertices()) {
    // Undoes the placement: world (-1, -0.75, 6.05) becomes x 0.1, y 0.5, z 2, which lies on the
    // plane because 0.1 + 1 + 6 = 7.1.
    const float x = 2 * (world_z - 6), y = 2 * (world_y + 1), z = -2 * world_x;
    if (std::abs(x) > 0.5f || std::abs(y - 0.75f) > 0.75f || std::abs(z - 1.25f) > 1.25f) continue;
    ++inside;
    EXPECT_NEAR(x + 2 * y + 3 * z, 7.1f, 0.01f);
  }
  EXPECT_GT(inside, 0);
}

float Hills(float x, float y, float z) { return 3 * std::sin(0.3f * x) * std::cos(0.4f * z) - y; }

TEST_F(FluidTest, CubesOfDifferentSizesMeetWithoutCracks) {
  FluidFunction(fluid, Hills);
  // Two-sided, so that a black pixel means a hole in the surface and not a triangle seen from
  // behind.
  EntityFX(fluid, kFullBright | kTwoSided, 0);
  RotateEntity(camera, -80, 20, 0, 0);
  for (const float height : {12.0f, 20.0f, 45.0f}) {
    PositionEntity(camera, 1, height, 2, 0);
    // A corner on another triangle's edge can still let a pixel through; cracks let through dozens.
    EXPECT_LE(CountPixels(Render(), kBlack), 3) << height;
  }
}

TEST_F(FluidTest, WhatOneCameraSeesDoesNotDependOnAnother) {
  FluidFunction(fluid, Hills);
  CameraRange(camera, 1, 60);
  PositionEntity(camera, 0, 6, 0, 0);
  RotateEntity(camera, 0, 180, 0, 0);
  const std::vector<Triple> alone = RenderVertices();

  Camera* other = CreateCamera(nullptr);
  EntityOrder(other, 1, 0);
  PositionEntity(other, 0, -30, 0, 0);
  // The other camera looks from below the hills, yet the vertices left after the render must equal
  // the first camera's exactly, in number and order.
  EXPECT_EQ(RenderVertices(), alone);
  EXPECT_EQ(AllocationsDuring(RenderWorld), 0u);
}

TEST_F(FluidTest, AnyRangeAndPlaceOfTheCameraEnds) {
  BlobAt({0, 0, 6});
  CameraRange(camera, 1e-4f, 1e4f);
  EXPECT_TRUE(IsColor(RenderCentre(), kWhite));
  // Neighbouring floats near 5e8 are 32 apart, so small steps get lost, and comparisons with NaN
  // are false. A loop that relies on either might not end.
  for (const float x : {5e8f, std::numeric_limits<float>::quiet_NaN()}) {
    PositionEntity(camera, x, x, x, 0);
    EXPECT_TRUE(RenderVertices().empty());
  }
}

TEST_F(FluidTest, BlendsAndProjectsTexturesByItsOwnBrush) {
  BlobAt({0, 0, 6}, 4);
  Card(kBlue, 20);
  EntityColor(fluid, 1, 0, 0, 0);
  EntityFX(fluid, kFullBright | kVertexColors, 0);
  EntityAlpha(fluid, 0.5f, 0);
  // Half of the brush's red over the card's blue: 255 * 0.5 rounds to 128 in both channels.
  EXPECT_TRUE(IsColor(RenderCentre(), {128, 0, 128}));

  EntityAlpha(fluid, 1, 0);
  EntityColor(fluid, 1, 1, 1, 0);
  EntityTexture(fluid, FourColorTexture(), 0, 0, 0);
  const Picture picture = Render();
  // Five pixels from the centre, the front of the ball is a quarter of a unit from the axis.
  EXPECT_TRUE(IsColor(picture.At(kWidth / 2 + 5, kHeight / 2 - 5), kRed));
  EXPECT_TRUE(IsColor(picture.At(kWidth / 2 - 5, kHeight / 2 - 5), kGreen));
  EXPECT_TRUE(IsColor(picture.At(kWidth / 2 + 5, kHeight / 2 + 5), kBlue));
}

}  // namespace
