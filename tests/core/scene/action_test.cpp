/*
 * Runs scene actions, which change an entity step by step on each update, and checks the resulting
 * poses and colours and when a chained action takes over. A test creates an action, often hangs a
 * counting pivot behind it with CounterAfter, calls Update and compares. An action with a goal
 * takes whole steps and ends by itself once less than a step is left; an endless one runs until
 * FreeAction. Endless actions that a test does not free itself go through Endless, so that
 * TearDown can free them.
 */
#include "support/placement.h"
#include "support/scene_fixture.h"

namespace {

class Actions : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    entity = CreatePivot(nullptr);
  }

  // Actions outlive ClearWorld, so they are run down here.
  void TearDown() override {
    // Each pointer kept here is freed now, so a test must not also free an action it passed to
    // Endless.
    for (Action* action : endless_) FreeAction(action);
    ClearWorld(1, 0);
    Update(10);
    SceneTest::TearDown();
  }

  /// Has the action freed after the test.
  Action* Endless(Action* action) { return endless_.emplace_back(action); }

  /// A pivot whose x counts the updates since `action` was freed, that update included.
  Entity* CounterAfter(Action* action) {
    Entity* counter = CreatePivot(nullptr);
    AppendAction(action, Endless(ActVector(counter, 1, 0, 0)));
    return counter;
  }

  // With the parent yawed by 90 and doubled, a world step of 2 is a local step of 1 along another
  // axis, so mixing up the two spaces shows in the result.
  static Entity* UnderTurnedParent() { return CreatePivot(PlacedPivot(nullptr, {}, {0, 90, 0}, {2, 2, 2})); }

  Entity* entity = nullptr;

 private:
  std::vector<Action*> endless_;
};

TEST_F(Actions, MoveByTakesWholeStepsAlongOwnAxesThenHandsOverToItsChain) {
  RotateEntity(entity, 0, -90, 0, kLocal);
  Action* move = ActMoveBy(entity, 0, 0, 10, 3);
  Entity* counters[] = {CounterAfter(move), CounterAfter(move)};

  // Ten units at 3 a step: three updates reach 9, the fourth finds 1 left and only ends the move,
  // and the fifth is the first to move the counters. The 0.25 passed to UpdateWorld does not
  // shorten a step.
  const std::pair<float, float> after_each_update[] = {{3, 0}, {6, 0}, {9, 0}, {9, 0}, {9, 1}, {9, 2}};
  for (const auto& [x, count] : after_each_update) {
    UpdateWorld(0.25f);
    EXPECT_TRUE(IsAt(entity, x, 0, 0));
    for (Entity* counter : counters) EXPECT_EQ(EntityX(counter, kGlobal), count);
  }
}

TEST_F(Actions, AStepThatFitsExactlyIsTaken) {
  ActMoveBy(entity, 4, 0, 0, 2);
  Update(5);
  EXPECT_TRUE(IsAt(entity, 4, 0, 0));
}

TEST_F(Actions, MoveToHeadsForAWorldPointUnderAnyParent) {
  Entity* child = UnderTurnedParent();
  ActMoveTo(child, 3, 0, 4, 2);
  Update(1);
  // The goal is 5 away, so a step of 2 is (1.2, 0, 1.6). After two steps only 1 is left and the
  // move ends.
  EXPECT_TRUE(IsAt(child, 1.2f, 0, 1.6f));
  Update(5);
  EXPECT_TRUE(IsAt(child, 2.4f, 0, 3.2f));
}

TEST_F(Actions, TurnBySharesTheRateAmongOwnAxes) {
  RotateEntity(entity, 0, 0, 90, kLocal);
  Entity* expected = CopyEntity(entity, nullptr);
  // The rate is split by the sum of the absolute angles, 30: 12 * 10 / 30 = 4 and 12 * -20 / 30 =
  // -8. Two steps use 24 degrees, and the 6 left are less than a step.
  for (int step = 0; step < 2; ++step) TurnEntity(expected, 4, -8, 0, kLocal);

  ActTurnBy(entity, 10, -20, 0, 12);
  Update(5);
  EXPECT_TRUE(AreNear(WorldMatrixOf(entity), WorldMatrixOf(expected)));
}

TEST_F(Actions, TurnToEndsWithinAStepOfItsWorldAngles) {
  // Goals outside the usual ranges are reached as equal rotations: 400 reads back as 40, and a
  // pitch of 480 is 120, which reads back as 60 with yaw and roll each turned by 180.
  const struct {
    Triple goal;
    std::vector<float> reached;
  } cases[] = {{{20, 30, -40}, {20, 30, -40}},
               {{0, 270, 0}, {0, -90, 0}},
               {{0, 400, -300}, {0, 40, 60}},
               {{480, 100, 100}, {60, -80, -80}}};
  for (const auto& [goal, reached] : cases) {
    Entity* child = UnderTurnedParent();
    Entity* counter = CounterAfter(ActTurnTo(child, goal[0], goal[1], goal[2], 7));
    Update(60);
    EXPECT_TRUE(AreNear(AnglesOf(child, kGlobal), reached, 7));
    EXPECT_GT(EntityX(counter, kGlobal), 0);
  }
}

TEST_F(Actions, TurnToEndsWhenItArrivesStraightUpOrDown) {
  for (const Triple& goal : {Triple{90, 0, 0}, Triple{-90, 45, 0}}) {
    Entity* turner = CreatePivot(nullptr);
    Entity* counter = CounterAfter(ActTurnTo(turner, goal[0], goal[1], goal[2], 45));
    Update(5);
    EXPECT_GT(EntityX(counter, kGlobal), 0);
    // At a pitch of 90 or -90, yaw and roll turn about the same axis, so angles are ambiguous and
    // the matrices are compared instead.
    EXPECT_TRUE(AreNear(WorldMatrixOf(turner), WorldMatrixOf(PlacedPivot(nullptr, {}, goal))));
  }
}

TEST_F(Actions, ScaleToChangesTheLocalScale) {
  Entity* child = UnderTurnedParent();
  ActScaleTo(child, 4, 0, 1, 1.6f);
  Update(5);
  // The differences 3, -1 and 0 add up to 4, so 1.6 is split into 1.2, -0.4 and 0; two steps give
  // 3.4 and 0.2.
  EXPECT_TRUE(AreNear(ScaleOf(child, kLocal), {3.4f, 0.2f, 1}));
}

TEST_F(Actions, FadeAndTintChangeTheEntityButNotItsChildren) {
  AmbientLight(1, 1, 1);
  CreateCamera(nullptr);
  Mesh* quad = CreateQuad(nullptr);
  PositionEntity(quad, 0, 0, 4, kLocal);
  PositionEntity(CreateQuad(quad), 3, 0, 0, kLocal);

  ActTintTo(quad, 1, 0.5f, 0, 0.6f);
  Update(5);
  // Green has 0.5 to go and blue 1, so 0.6 is split into 0.2 and 0.4; two steps leave (1, 0.6,
  // 0.2).
  EXPECT_TRUE(IsColor(RenderCentre(), {255, 153, 51}));
  ActFadeTo(quad, 0.2f, 0.3f);
  Update(5);
  // Alpha goes from 1 to 0.7 to 0.4 and stops with 0.2 left, which dims the tint to 0.4 over
  // black.
  EXPECT_TRUE(IsColor(RenderCentre(), {102, 61, 20}));
  EXPECT_TRUE(IsColor(Screen().At(kWidth * 7 / 8, kHeight / 2), kWhite));
}

TEST_F(Actions, VectorDriftsInTheWorldUntilFreedAndItsChainStartsAtOnce) {
  Entity* child = UnderTurnedParent();
  Action* drift = ActVector(child, 1, 2, 3);
  Entity* counter = CounterAfter(drift);
  Update(3);
  FreeAction(drift);
  Update(1);
  EXPECT_TRUE(IsAt(child, 3, 6, 9));
  EXPECT_TRUE(IsAt(counter, 1, 0, 0));
}

TEST_F(Actions, NewtonianRepeatsTheLastWorldMovementTimesItsRate) {
  Entity* child = UnderTurnedParent();
  PositionEntity(child, 1, 2, 3, kGlobal);
  Endless(ActNewtonian(child, 0.5f));
  Update(2);
  EXPECT_TRUE(IsAt(child, 1, 2, 3));

  PositionEntity(child, 9, 2, 3, kGlobal);
  Update(3);
  // The jump of 8 is halved on each update, adding 4, 2 and 1.
  EXPECT_TRUE(IsAt(child, 9 + 4 + 2 + 1, 2, 3));
}

TEST_F(Actions, TrackByPointFollowsAPointInTheTargetsSpaceAndItsRotation) {
  Entity* target = PlacedPivot(nullptr, {10, 0, 5}, {0, 90, 0});
  Endless(ActTrackByPoint(entity, target, 0, 0, -2, 1.3f));
  Update(1);
  // Two units behind the turned target is (12, 0, 5), which is 13 away, so a step of 1.3 covers a
  // tenth of it.
  EXPECT_TRUE(IsAt(entity, 1.2f, 0, 0.5f));
  EXPECT_TRUE(AreNear(AnglesOf(entity, kGlobal), {0, 1.3f, 0}));

  Update(100);
  PositionEntity(target, 0, 7, 0, kLocal);
  RotateEntity(target, 30, 0, 20, kLocal);
  Update(200);
  EXPECT_TRUE(IsAt(entity, 0, 6, -1.73f, 1.3f));
  EXPECT_TRUE(AreNear(AnglesOf(entity, kGlobal), {30, 0, 20}, 1.3f));
}

TEST_F(Actions, TrackByPointTurnsTheShortWayRound) {
  RotateEntity(entity, 0, 170, -170, kLocal);
  Endless(ActTrackByPoint(entity, PlacedPivot(nullptr, {}, {0, -170, 170}), 0, 0, 0, 4));
  Update(1);
  // Yaw and roll are each 20 degrees from the goal across the 180 mark, so they share the rate of
  // 4 as 2 and -2.
  EXPECT_TRUE(AreNear(AnglesOf(entity, kGlobal), {0, 172, -172}));
}

TEST_F(Actions, TrackByDistanceFacesTheTargetAndClosesInOrBacksOff) {
  Entity* target = PlacedPivot(nullptr, {-10, 0, 0});
  Endless(ActTrackByDistance(entity, target, 5, 2));
  Update(10);
  // Ten away and wanting 5, the entity takes two steps of 2 and stops at a distance of 6, as the
  // last 1 is less than a step.
  EXPECT_TRUE(IsAt(entity, -4, 0, 0));
  EXPECT_TRUE(AreNear(AnglesOf(entity, kGlobal), {0, 90, 0}));

  PositionEntity(target, -4, 0, 2, kLocal);
  Update(10);
  EXPECT_TRUE(IsAt(entity, -4, 0, -2));
}

TEST_F(Actions, AppendingRefusesItselfALoopAndAnActionThatAlreadyWaits) {
  Action* first = ActVector(entity, 1, 0, 0);
  Action* second = ActVector(entity, 0, 1, 0);
  Action* third = Endless(ActVector(entity, 0, 0, 1));
  Action* other = ActVector(entity, 0, 0, 0);
  AppendAction(first, second);
  AppendAction(second, third);

  AppendAction(first, first);
  AppendAction(third, first);
  AppendAction(first, second);
  // If this were accepted, freeing `other` would start `third` and the first check would see
  // movement along z.
  AppendAction(other, third);
  FreeAction(other);
  Update(1);
  EXPECT_TRUE(IsAt(entity, 1, 0, 0));
  FreeAction(first);
  Update(1);
  EXPECT_TRUE(IsAt(entity, 1, 1, 0));
  FreeAction(second);
  Update(1);
  EXPECT_TRUE(IsAt(entity, 1, 1, 1));
}

TEST_F(Actions, OneFreedWhileItWaitsIsSkippedWhenItsTurnComes) {
  Action* first = ActVector(entity, 0, 0, 0);
  Action* skipped = ActVector(entity, 1, 0, 0);
  AppendAction(first, skipped);
  Entity* counter = CounterAfter(skipped);

  FreeAction(skipped);
  Update(2);
  FreeAction(first);
  Update(1);
  EXPECT_TRUE(IsAt(entity, 0, 0, 0));
  // The skipped action costs no update: the counter moves in the first one after `first` is freed.
  EXPECT_TRUE(IsAt(counter, 1, 0, 0));
}

TEST_F(Actions, OneWithAGoalFinishesWhenItsEntityIsFreed) {
  Entity* counter = CounterAfter(ActMoveBy(entity, 1000, 0, 0, 1));
  FreeEntity(entity);
  Entity* newcomer = CreatePivot(nullptr);  // may well take the freed address
  Update(2);
  // The first update ends the move, the second moves the counter.
  EXPECT_TRUE(IsAt(counter, 1, 0, 0));
  EXPECT_TRUE(IsAt(newcomer, 0, 0, 0));
}

TEST_F(Actions, AnEndlessOneOutlivesClearWorldUntilItIsFreed) {
  Entity* target = CreatePivot(nullptr);
  Action* const actions[] = {ActVector(entity, 1, 0, 0), ActNewtonian(entity, 1),
                             ActTrackByPoint(entity, target, 0, 0, 0, 1),
                             ActTrackByDistance(entity, target, 5, 1)};
  ClearWorld(1, 0);
  Update(3);

  for (Action* action : actions) {
    EXPECT_EQ(ActGetUserdata(action), nullptr);
    ActSetUserdata(action, this);
    Entity* counter = CounterAfter(action);
    Update(3);
    EXPECT_EQ(ActGetUserdata(action), this);
    FreeAction(action);
    Update(1);
    EXPECT_TRUE(IsAt(counter, 1, 0, 0));
  }
}

TEST_F(Actions, AFollowerStandsStillOnceItsTargetIsFreed) {
  Entity* target = PlacedPivot(nullptr, {0, 0, 100});
  Endless(ActTrackByPoint(entity, target, 0, 0, 0, 1));
  Endless(ActTrackByDistance(entity, target, 5, 1));
  Update(1);
  FreeEntity(target);
  Update(3);
  // Both followers took one step of 1 before the target went, hence 2.
  EXPECT_TRUE(IsAt(entity, 0, 0, 2));
}

}  // namespace
