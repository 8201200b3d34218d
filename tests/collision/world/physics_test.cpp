/*
 * Checks that UpdateWorld moves entities by constraints first and rigid bodies second, writing
 * their world placement while local coordinates stay as they were. The expected numbers come from
 * a single step per update, which brings a constraint closer to its length without reaching it.
 * The remaining tests cover drawing after such a move and handles whose entities are gone.
 */
#include "support/placement.h"
#include "support/stage_fixture.h"

namespace {

using PhysicsTest = StageTest;

TEST_F(PhysicsTest, AConstraintMovesBothEndsTowardsItsLength) {
  const struct {
    const char* name;
    // Fits (apart² - length²) / (4 * apart), positive towards the other end: 2 apart with length 1
    // gives 3 / 8 = 0.375, leaving 1.25. Ends that coincide, or whose squared distance all but
    // vanishes in a float, must stay put, as there is no usable direction.
    float apart, length, each_moves;
  } cases[] = {
      {"too far", 2, 1, 0.375f}, {"too close", 1, 2, -0.75f},          {"at rest", 2, 2, 0},
      {"coincident", 0, 1, 0},   {"all but coincident", 1e-21f, 1, 0},
  };
  for (const auto& c : cases) {
    Pivot *first = PlacedPivot(nullptr, {1, 2, 0}), *second = PlacedPivot(nullptr, {1, 2, c.apart});
    Constraint* constraint = CreateConstraint(first, second, c.length);
    UpdateWorld(1);
    FreeConstraint(constraint);
    // A second update after the free: a constraint still acting would move the ends further.
    UpdateWorld(1);
    EXPECT_TRUE(IsAt(first, 1, 2, c.each_moves)) << c.name;
    EXPECT_TRUE(IsAt(second, 1, 2, c.apart - c.each_moves)) << c.name;
  }
}

TEST_F(PhysicsTest, ConstraintsActInOrderAndOnWorldMatricesOnly) {
  Pivot *left = CreatePivot(nullptr), *middle = PlacedPivot(nullptr, {2, 0, 0});
  Pivot *right = PlacedPivot(nullptr, {3.625f, 0, 0}), *child = CreatePivot(left);
  Constraint *first = CreateConstraint(left, middle, 1), *second = CreateConstraint(middle, right, 1);
  UpdateWorld(1);
  EXPECT_TRUE(IsAt(left, 0.375f, 0, 0));
  // The first constraint pulls `middle` from 2 to 1.625, which puts it exactly 2 from `right`, so
  // that one moves 0.375 as well. In the other order the distance would be 1.625 and the result
  // different.
  EXPECT_TRUE(IsAt(right, 3.25f, 0, 0));
  EXPECT_EQ(EntityX(left, kLocal), 0);
  // A constraint does not carry the children of the entity it moves, whereas a rigid body does, as
  // the next test shows.
  EXPECT_TRUE(IsAt(child, 0, 0, 0));
  FreeConstraint(first);
  FreeConstraint(second);
}

TEST_F(PhysicsTest, ARigidBodyTakesItsAxesFromThePointsAfterTheConstraints) {
  Pivot *body = CreatePivot(nullptr), *child = PlacedPivot(body, {1, 10, 100});
  Pivot* x_point = PlacedPivot(nullptr, {1, 2, 5});
  RigidBody* rigid_body = CreateRigidBody(body, PlacedPivot(nullptr, {1, 2, 3}), x_point,
                                          PlacedPivot(nullptr, {1, 3, 3}), PlacedPivot(nullptr, {0, 2, 3}));
  Constraint* constraint = CreateConstraint(x_point, PlacedPivot(nullptr, {1, 2, 7}), 1);
  UpdateWorld(1);
  EXPECT_TRUE(IsAt(body, 1, 2, 3));
  // The axes are the offsets from the first point, not normalised. The constraint has already
  // drawn `x_point` to z = 5.375, so x is (0, 0, 2.375), y is (0, 1, 0) and z is (-1, 0, 0),
  // weighted by the child's 1, 10 and 100.
  EXPECT_TRUE(IsAt(child, 1 - 100, 2 + 10, 3 + 2.375f));
  EXPECT_EQ(EntityX(body, kLocal), 0);
  FreeConstraint(constraint);
  FreeRigidBody(rigid_body);
}

TEST_F(PhysicsTest, WhatIsMovedIntoViewIsDrawn) {
  Mesh *pulled = Card(kRed, -20), *placed = Card(kGreen, -20);
  ScaleEntity(pulled, 1, 1, 1, kLocal);
  EXPECT_TRUE(IsColor(RenderCentre(), kBlack));

  // With length 0 and 160 between them, each end moves 40, which brings the card from z = -20 to
  // 20.
  Constraint* constraint = CreateConstraint(pulled, PlacedPivot(nullptr, {0, 0, 140}), 0);
  UpdateWorld(1);
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));

  RigidBody* body = CreateRigidBody(placed, PlacedPivot(nullptr, {0, 0, 5}), PlacedPivot(nullptr, {1, 0, 5}),
                                    PlacedPivot(nullptr, {0, 1, 5}), PlacedPivot(nullptr, {0, 0, 6}));
  UpdateWorld(1);
  EXPECT_TRUE(IsColor(RenderCentre(), kGreen));
  FreeConstraint(constraint);
  FreeRigidBody(body);
}

TEST_F(PhysicsTest, HandlesOutliveTheirEntitiesAndThenDoNothing) {
  for (int freed = 0; freed < 5; ++freed) {
    Pivot* pivots[5];
    for (int i = 0; i < 5; ++i) pivots[i] = PlacedPivot(nullptr, {2.f * i, 0, 0});
    RigidBody* body = CreateRigidBody(pivots[0], pivots[1], pivots[2], pivots[3], pivots[4]);
    Constraint* constraint =
        CreateConstraint(pivots[freed % 2 ? freed : 1], pivots[freed % 2 ? 0 : freed], 1);
    EXPECT_EQ(RigidBodyGetUserdata(body), nullptr);
    EXPECT_EQ(ConstraintGetUserdata(constraint), nullptr);
    RigidBodySetUserdata(body, &body);
    ConstraintSetUserdata(constraint, &constraint);

    FreeEntity(pivots[freed]);
    // A new pivot takes the old one's place, and neither handle may take hold of it. The ends were
    // 2 apart with length 1, so a live constraint would show as movement.
    pivots[freed] = PlacedPivot(nullptr, {2.f * freed, 0, 0});
    UpdateWorld(1);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(IsAt(pivots[i], 2.f * i, 0, 0)) << "freed " << freed;

    ClearWorld(1, 1);
    UpdateWorld(1);
    // The handles keep their user data even after the world is cleared, and still have to be freed
    // by the caller.
    EXPECT_EQ(RigidBodyGetUserdata(body), &body);
    EXPECT_EQ(ConstraintGetUserdata(constraint), &constraint);
    FreeRigidBody(body);
    FreeConstraint(constraint);
  }
}

}  // namespace
