/*
 * Pins down what the commands that move, turn and scale an entity do to its local and world
 * placement. Most tests place pivots in a chain, apply a command, then compare position, angles,
 * scale or the whole world matrix with values worked out by hand or with an equivalent single
 * pivot. Parents often carry a yaw of 90 and an even scale, which makes a mix-up of local and
 * world axes visible. The last test repeats the commands after a frame has been drawn and requires
 * that they allocate no memory.
 */
#include "support/allocation_count.h"
#include "support/placement.h"
#include "support/scene_fixture.h"

namespace {

using EntityTransforms = SceneTest;

TEST_F(EntityTransforms, TheWorldMatrixScalesThenRotatesThenPositionsWithZNegated) {
  Entity* entity = PlacedPivot(nullptr, {1, 2, 3}, {0, 90, 0}, {2, 3, 4});
  // The matrix lists the x, y and z axes and then the position, four numbers each. The x axis,
  // scaled to 2, is yawed onto z and negated to -2; the position (1, 2, 3) is stored as (1, 2,
  // -3).
  EXPECT_TRUE(AreNear(WorldMatrixOf(entity), {0, 0, -2, 0, 0, 3, 0, 0, 4, 0, 0, 0, 1, 2, -3, 1}));
}

TEST_F(EntityTransforms, MovingFollowsTheEntitysOwnAxesAndIgnoresItsScale) {
  const struct {
    Triple angles, move, end;
  } cases[] = {{{0, 0, 0}, {1, 2, 3}, {1, 2, 3}},   {{0, 90, 0}, {0, 0, 1}, {-1, 0, 0}},
               {{90, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
               {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}}, {{90, 0, 90}, {1, 0, 0}, {0, 0, -1}}};
  // Roll acts on the move first, then pitch, then yaw: with angles (90, 90, 0), a step along y is
  // pitched to -z and then yawed to x. The scale of 5, 6, 7 would show up as a longer step.
  for (const auto& [angles, move, end] : cases) {
    Entity* entity = PlacedPivot(nullptr, {}, angles, {5, 6, 7});
    MoveEntity(entity, move[0], move[1], move[2]);
    EXPECT_TRUE(IsAt(entity, end[0], end[1], end[2])) << testing::PrintToString(angles);
  }
}

TEST_F(EntityTransforms, DescendantsFollowAtOnce) {
  Entity* top = CreatePivot(nullptr);
  Entity* leaf = PlacedPivot(PlacedPivot(top, {0, 0, 1}), {0, 1, 0});
  // Fetched before any move, so finding the new x in entry 12 at the end shows that the matrix is
  // updated in place and the pointer stays usable.
  const float* live_matrix = EntityMatrix(leaf);

  PositionEntity(top, 10, 0, 0, kLocal);
  EXPECT_TRUE(IsAt(leaf, 10, 1, 1));
  RotateEntity(top, 0, 90, 0, kLocal);
  EXPECT_TRUE(IsAt(leaf, 9, 1, 0));
  // The leaf's offset from the top is (0, 1, 1) before rotation; it scales to (0, 2, 3), yaws to
  // (-3, 2, 0) and lands at (7, 2, 0).
  ScaleEntity(top, 1, 2, 3, kLocal);
  EXPECT_TRUE(IsAt(leaf, 7, 2, 0));
  EXPECT_FLOAT_EQ(live_matrix[12], 7);
  EXPECT_TRUE(AreNear(PositionOf(leaf, kLocal), {0, 1, 0}));
}

TEST_F(EntityTransforms, AnyFlagButZeroMeansTheWorld) {
  Entity* parent = PlacedPivot(nullptr, {10, 0, 0}, {0, 90, 0}, {2, 2, 2});
  for (int global : {1, 5, -1}) {
    Entity* child = CreatePivot(parent);
    PositionEntity(child, 4, 2, 8, global);
    RotateEntity(child, 0, 120, 0, global);
    ScaleEntity(child, 2, 4, 6, global);

    EXPECT_TRUE(AreNear(PositionOf(child, global), {4, 2, 8}));
    // The world offset from the parent is (-6, 2, 8). Undoing the yaw gives (8, 2, 6), and halving
    // that gives (4, 1, 3).
    EXPECT_TRUE(AreNear(PositionOf(child, kLocal), {4, 1, 3}));
    EXPECT_TRUE(AreNear(AnglesOf(child, global), {0, 120, 0}));
    EXPECT_TRUE(AreNear(AnglesOf(child, kLocal), {0, 30, 0}));
    EXPECT_TRUE(AreNear(ScaleOf(child, global), {2, 4, 6}));
    EXPECT_TRUE(AreNear(ScaleOf(child, kLocal), {1, 2, 3}));
  }
}

TEST_F(EntityTransforms, TranslatingUsesTheParentsAxesOrTheWorlds) {
  Entity* child = PlacedPivot(PlacedPivot(nullptr, {10, 0, 0}, {0, 90, 0}, {2, 2, 2}), {}, {30, 40, 50});
  // Leaves a known result in the shared conversion state, to show at the end that translating does
  // not overwrite it.
  TFormPoint(7, 8, 9, nullptr, nullptr);

  TranslateEntity(child, 1, 0, 0, kLocal);
  // The parent's x axis points along world z and is twice as long, so one unit becomes 2 in z. The
  // child's own angles play no part.
  EXPECT_TRUE(IsAt(child, 10, 0, 2));
  TranslateEntity(child, 1, 2, 3, kGlobal);
  EXPECT_TRUE(IsAt(child, 11, 2, 5));
  EXPECT_TRUE(AreNear(TFormed(), {7, 8, 9}));
}

TEST_F(EntityTransforms, AnglesReadBackAsTheyWereSetOrInTheirUsualRange) {
  const struct {
    Triple set;
    std::vector<float> read;
  } cases[] = {{{30, 40, 50}, {30, 40, 50}},
               {{-80, -170, 135}, {-80, -170, 135}},
               {{0, 270, -200}, {0, -90, 160}},
               {{120, 10, 10}, {60, -170, -170}}};
  // A pitch beyond 90 reads back as its supplement with yaw and roll turned by 180: (120, 10, 10)
  // becomes (60, 190, 190), which wraps to (60, -170, -170). The scale must not disturb the
  // angles.
  for (const auto& [set, read] : cases) {
    EXPECT_TRUE(AreNear(AnglesOf(PlacedPivot(nullptr, {}, set, {2, 3, 4}), kLocal), read));
  }
}

TEST_F(EntityTransforms, WorldAnglesComposeUpTheChainWhateverTheScales) {
  Entity* top = PlacedPivot(nullptr, {1, 2, 3}, {0, 40, 0}, {1, 2, 3});
  Entity* leaf = PlacedPivot(PlacedPivot(top, {}, {30, 0, 0}, {4, 1, 2}), {}, {0, 0, 50});
  // Yaw, pitch and roll sit on successive levels in the order in which one entity combines them,
  // so they read back unchanged. The scales simply multiply axis by axis: 1 * 4, 2 * 1 and 3 * 2.
  EXPECT_TRUE(AreNear(AnglesOf(leaf, kGlobal), {30, 40, 50}));
  EXPECT_TRUE(AreNear(ScaleOf(leaf, kGlobal), {4, 2, 6}));
}

TEST_F(EntityTransforms, AWorldRotationUndoesTheAncestors) {
  Entity* top = PlacedPivot(nullptr, {1, 2, 3}, {25, -70, 10}, {2, 2, 2});
  Entity* leaf = CreatePivot(PlacedPivot(top, {}, {-40, 15, 100}, {3, 3, 3}));

  // The ancestors' scales are even, so they multiply to 6 without shear and a single unparented
  // pivot can serve as the expected result.
  RotateEntity(leaf, 30, 40, 50, kGlobal);
  EXPECT_TRUE(
      AreNear(WorldMatrixOf(leaf), WorldMatrixOf(PlacedPivot(nullptr, {1, 2, 3}, {30, 40, 50}, {6, 6, 6}))));
}

TEST_F(EntityTransforms, TurningGoesPitchYawRollAboutOwnOrParentAxes) {
  const Triple pitch{20, 0, 0}, yaw{0, 30, 0}, roll{0, 0, 40}, start{5, 60, -15};
  // Builds the expected rotation without TurnEntity: each turn gets its own nested pivot, the
  // first one outermost, and the innermost pivot's world angles give the product.
  const auto chained = [](std::initializer_list<Triple> turns) {
    Entity* last = nullptr;
    for (const Triple& turn : turns) last = PlacedPivot(last, {}, turn);
    return AnglesOf(last, kGlobal);
  };
  Entity* parent = PlacedPivot(nullptr, {}, {0, 0, 90});
  Entity* about_own = PlacedPivot(parent, {}, start);
  Entity* about_parent = PlacedPivot(parent, {}, start);

  TurnEntity(about_own, 20, 30, 40, kLocal);
  // The parent's roll keeps its axes apart from the world's, so matching local angles show that
  // this flag selects the parent's axes. There the new turns go outside the starting rotation, in
  // reverse order.
  TurnEntity(about_parent, 20, 30, 40, kGlobal);
  TurnEntity(nullptr, 20, 30, 40, kLocal);
  EXPECT_TRUE(AreNear(AnglesOf(about_own, kLocal), chained({start, pitch, yaw, roll})));
  EXPECT_TRUE(AreNear(AnglesOf(about_parent, kLocal), chained({roll, yaw, pitch, start})));
}

TEST_F(EntityTransforms, EachTurnFollowsItsOwnAngleAndAxisWhateverCameBefore) {
  // The same angle about each axis, angles that differ only in sign, and more kinds than are kept, twice
  // over.
  const Triple turns[] = {{0, 30, 0}, {30, 0, 0}, {0, 0, 30}, {0, -30, 0}, {0, 45, 0},
                          {0, 30, 0}, {0, 0, 45}, {30, 0, 0}, {0, -30, 0}, {0, 0, 30}};
  for (int round = 0; round < 2; ++round) {
    for (const Triple& turn : turns) {
      // A new pivot starts unrotated, so its angles are those of this turn alone and a result left
      // over from another turn would show.
      Entity* entity = CreatePivot(nullptr);
      TurnEntity(entity, turn[0], turn[1], turn[2], kLocal);
      EXPECT_TRUE(AreNear(AnglesOf(entity, kLocal), {turn[0], turn[1], turn[2]}))
          << testing::PrintToString(turn);
    }
  }
}

TEST_F(EntityTransforms, AParentFlattenedToZeroIsNotDividedBy) {
  Entity* child = CreatePivot(PlacedPivot(nullptr, {1, 1, 1}, {}, {2, 0, 2}));

  ScaleEntity(child, 4, 4, 4, kGlobal);
  PositionEntity(child, 3, 4, 5, kGlobal);
  // Scale is handled axis by axis: x and z are halved, while y keeps the requested 4. Position
  // drops the parent's scale altogether when one axis is zero, leaving the plain offset (2, 3, 4)
  // and not 1 in x.
  EXPECT_TRUE(AreNear(ScaleOf(child, kLocal), {2, 4, 2}));
  EXPECT_TRUE(AreNear(PositionOf(child, kLocal), {2, 3, 4}));
}

TEST_F(EntityTransforms, ALocalTransformTravelsAsAMatrixWithoutTheScale) {
  std::vector<float> matrix(16);
  EntityTransform(PlacedPivot(PlacedPivot(nullptr, {9, 9, 9}), {1, 2, 3}, {0, 90, 0}, {5, 5, 5}),
                  matrix.data());
  // The fourth number of each axis is 1 here, not the 0 of a usual affine matrix, and
  // TransformEntity must accept it like that. The grandparent's 9, 9, 9 and the scale of 5 are
  // both absent.
  EXPECT_TRUE(AreNear(matrix, {0, 0, -1, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 2, -3, 1}));

  Entity* entity = PlacedPivot(nullptr, {}, {}, {2, 3, 4});
  TransformEntity(entity, matrix.data());
  EXPECT_TRUE(
      AreNear(WorldMatrixOf(entity), WorldMatrixOf(PlacedPivot(nullptr, {1, 2, 3}, {0, 90, 0}, {2, 3, 4}))));
}

TEST_F(EntityTransforms, AllocateNothing) {
  Entity* target = PlacedPivot(nullptr, {5, 6, 7});
  Entity* entity = CreatePivot(PlacedPivot(nullptr, {1, 2, 3}, {10, 20, 30}, {2, 3, 4}));
  // Puts a drawn mesh two levels below the entity, so that its moves also have to reach something
  // renderable.
  CreateCube(CreatePivot(entity));
  CreateCamera(nullptr);
  RenderWorld();  // from now on moves are noted for the next frame

  const auto transform = [&] {
    for (int global : {kLocal, kGlobal}) {
      PositionEntity(entity, 1, 2, 3, global);
      TranslateEntity(entity, 1, 2, 3, global);
      RotateEntity(entity, 1, 2, 3, global);
      TurnEntity(entity, 1, 2, 3, global);
      ScaleEntity(entity, 1, 2, 3, global);
      EntityRoll(entity, global);
    }
    float matrix[16];
    EntityTransform(target, matrix);
    TransformEntity(entity, matrix);
    MoveEntity(entity, 1, 2, 3);
    PointEntity(entity, target, 0);
    AlignToVector(entity, 1, 2, 3, 2, 0.5f);
    TFormNormal(1, 2, 3, entity, target);
  };
  EXPECT_EQ(AllocationsDuring(transform), 0u);
}

}  // namespace
