/*
 * Checks how points, vectors and normals pass between entity spaces and the world, and how
 * directions turn into angles and aligned axes. A conversion leaves its result in shared state
 * that TFormed reads, so each result is read before the next conversion replaces it. The expected
 * numbers rest on one convention: a yaw of 90 turns z to -x, and a positive pitch looks up. Tests
 * that aim an entity make a new one for each case, so no turn carries over.
 */
#include "support/placement.h"
#include "support/scene_fixture.h"

namespace {

using EntitySpaces = SceneTest;
using EntityAiming = SceneTest;

/// The world direction of axis 1 (x), 2 (y) or 3 (z).
std::vector<float> AxisOf(Entity* entity, int axis) {
  // The comparisons convert to 1 or 0, giving a unit vector along the chosen axis; converting it
  // as a normal keeps the entity's scale out of the result's length.
  TFormNormal(axis == 1, axis == 2, axis == 3, entity, nullptr);
  return TFormed();
}

TEST_F(EntitySpaces, PointsVectorsAndNormalsConvertBothWays) {
  // Scale applies first, then rotation, then position: (1, 2, 3) becomes (2, 6, 12), the yaw makes
  // it (-12, 6, 2), and the position gives (-2, 26, 32). A vector stops before the position. The
  // normal (0, 1, 1) is scaled and turned to (-4, 3, 0), then divided by its length of 5; a zero
  // normal stays zero.
  Entity* entity = PlacedPivot(nullptr, {10, 20, 30}, {0, 90, 0}, {2, 3, 4});
  const struct {
    void (*convert)(float, float, float, Entity*, Entity*);
    Triple from;
    Entity *source, *destination;
    std::vector<float> to;
  } cases[] = {{TFormPoint, {1, 2, 3}, nullptr, nullptr, {1, 2, 3}},
               {TFormPoint, {1, 2, 3}, entity, nullptr, {-2, 26, 32}},
               {TFormPoint, {-2, 26, 32}, nullptr, entity, {1, 2, 3}},
               {TFormVector, {1, 2, 3}, entity, nullptr, {-12, 6, 2}},
               {TFormVector, {-12, 6, 2}, nullptr, entity, {1, 2, 3}},
               {TFormNormal, {0, 1, 1}, entity, nullptr, {-0.8f, 0.6f, 0}},
               {TFormNormal, {0, 0, 0}, entity, nullptr, {0, 0, 0}}};
  for (const auto& [convert, from, source, destination, to] : cases) {
    convert(from[0], from[1], from[2], source, destination);
    EXPECT_TRUE(AreNear(TFormed(), to));
  }
}

TEST_F(EntitySpaces, ConvertingIntoADescendantUndoesEveryAncestor) {
  Entity* top = PlacedPivot(nullptr, {1, 2, 3}, {10, 20, 30}, {1, 2, 3});
  Entity* middle = PlacedPivot(top, {-4, 5, 6}, {40, -50, 60}, {0.5f, -2, 1});
  Entity* leaf = PlacedPivot(middle, {1, 0, 0}, {0, 0, 90}, {2, 2, 2});

  // Only the leaf's own placement may show in the result: (1, 2, 3) doubles to (2, 4, 6), rolls to
  // (-4, 2, 6) and shifts by 1 in x.
  TFormPoint(1, 2, 3, leaf, middle);
  EXPECT_TRUE(AreNear(TFormed(), {-3, 2, 6}));
  TFormPoint(-3, 2, 6, middle, leaf);
  EXPECT_TRUE(AreNear(TFormed(), {1, 2, 3}));
}

TEST_F(EntitySpaces, ARotationWithTheLeastShearIsUndoneToFloatPrecision) {
  for (float shear : {0.f, 1e-6f, 1e-5f, 8e-5f, 1e-3f}) {
    SCOPED_TRACE(shear);
    // Turned by 30 degrees about z, with the y axis leaning towards x.
    const float cosine = 0.8660254f, sine = 0.5f;
    // The shear changes only the x part of the y axis, so an inverse that takes the axes to be at
    // right angles goes further wrong as it grows.
    const float turned[16] = {cosine, sine, 0, 0, shear - sine, cosine, 0, 0, 0, 0, 1, 0, 10, 20, -30, 1};
    Entity* entity = PlacedPivot(nullptr, {}, {}, {2, 3, 4});
    TransformEntity(entity, turned);
    TFormPoint(1000, 1000, 0, nullptr, entity);
    const std::vector<float> inside = TFormed();
    TFormPoint(inside[0], inside[1], inside[2], entity, nullptr);
    const std::vector<float> back = TFormed();
    // Floats near 1000 are about 6e-5 apart, so the tolerance allows some three steps of rounding
    // for the way in and back.
    EXPECT_TRUE(AreNear(back, {1000, 1000, 0}, 2e-4f)) << back[0] - 1000 << ", " << back[1] - 1000;
  }
}

TEST_F(EntitySpaces, DistanceIsMeasuredInTheWorld) {
  // The parent doubles the child's offset, putting it at (3, 1, 1); the gap of (2, 3, 6) is 7
  // long.
  Entity* child = PlacedPivot(PlacedPivot(nullptr, {1, 1, 1}, {}, {2, 2, 2}), {1, 0, 0});
  EXPECT_FLOAT_EQ(EntityDistance(child, PlacedPivot(nullptr, {5, 4, 7})), 7);
}

TEST_F(EntityAiming, EveryWayOfAskingAgreesOnADirectionsAngles) {
  const struct {
    Triple direction;
    float pitch, yaw;
  } cases[] = {{{0, 0, 1}, 0, 0},  {{-1, 0, 0}, 0, 90},    {{1, 0, 0}, 0, -90},
               {{0, 2, 2}, 45, 0}, {{-3, -3, 0}, -45, 90}, {{1, 0, -1}, 0, -135}};
  Entity* parent = PlacedPivot(nullptr, {4, 5, 6}, {20, -60, 35}, {2, 2, 2});
  for (const auto& [direction, pitch, yaw] : cases) {
    SCOPED_TRACE(testing::PrintToString(direction));
    const auto [x, y, z] = direction;
    EXPECT_TRUE(AreNear({VectorPitch(x, y, z), VectorYaw(x, y, z)}, {pitch, yaw}));

    Entity* target = PlacedPivot(nullptr, {4 + x, 5 + y, 6 + z});
    Entity* entity = CreatePivot(parent);
    // The new entity inherits the parent's pitch of 20 and yaw of -60, so the deltas are what is
    // left to turn: a yaw of 90 needs 150 more.
    EXPECT_TRUE(AreNear({DeltaPitch(entity, target), DeltaYaw(entity, target)}, {pitch - 20, yaw + 60}));
    PointEntity(entity, target, 15);
    EXPECT_TRUE(AreNear(AnglesOf(entity, kGlobal), {pitch, yaw, 15}));
  }
}

TEST_F(EntityAiming, PitchIsExactlyZeroOnTheLevelAndARightAngleOverhead) {
  // A plain arctangent would give about 0.00006 degrees here, so the exact comparison requires
  // tiny slopes to count as level.
  EXPECT_EQ(VectorPitch(1, 1e-6f, 0), 0);
  EXPECT_FLOAT_EQ(VectorPitch(0, 1, 0), 90);
  EXPECT_FLOAT_EQ(VectorPitch(0, -1, 0), -90);
}

TEST_F(EntityAiming, AligningBringsAnyAxisOntoTheVectorAndStaysARotation) {
  // The last six are parallel or opposite to one of the axes.
  const Triple directions[] = {{2, -3, 6}, {7, 0, 0}, {-7, 0, 0}, {0, 7, 0},
                               {0, -7, 0}, {0, 0, 7}, {0, 0, -7}};
  for (int axis = 1; axis <= 3; ++axis) {
    for (const auto& [x, y, z] : directions) {
      SCOPED_TRACE(testing::PrintToString(Triple{x, y, z}) + " axis " + std::to_string(axis));
      Entity* entity = PlacedPivot(nullptr, {1, 2, 3}, {0, 90, 0}, {2, 3, 4});
      AlignToVector(entity, x, y, z, axis, 1);
      // Each direction is 7 long, (2, -3, 6) included, so dividing by 7 gives the unit vector.
      EXPECT_TRUE(AreNear(AxisOf(entity, axis), {x / 7, y / 7, z / 7}));

      // The third axis must equal the cross product of the first two, which fails if aligning
      // mirrors or skews the entity.
      const auto a = AxisOf(entity, 1), b = AxisOf(entity, 2);
      EXPECT_TRUE(AreNear(AxisOf(entity, 3),
                          {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}));
    }
  }
}

TEST_F(EntityAiming, AligningMakesAFractionOfTheTurnOrNone) {
  const struct {
    float length;
    int axis;
    float rate, pitch;
  } cases[] = {{1, 3, 0.5f, 45}, {1, 3, 0.1f, 9}, {1, 3, 0, 0}, {1, 3, 2, 90},
               {1, 0, 1, 0},     {1, 4, 1, 0},    {0, 3, 1, 0}, {0.003f, 3, 1, 0}};
  // The z axis starts level and the vector points straight up, so a full turn is a pitch of 90 and
  // a rate of 0.1 gives 9. Rates above 1 stop at the full turn; axes outside 1 to 3 and vectors as
  // short as 0.003 turn nothing.
  for (const auto& [length, axis, rate, pitch] : cases) {
    Entity* entity = CreatePivot(nullptr);
    AlignToVector(entity, 0, length, 0, axis, rate);
    EXPECT_NEAR(EntityPitch(entity, kLocal), pitch, 1e-3) << length << " " << axis << " " << rate;
  }
}

}  // namespace
