/*
 * Tests collisions through the public scene functions: entities get types, Collisions sets a rule
 * for a pair of types, and UpdateWorld sweeps the movers and records their hits. A sweep starts
 * where the mover was at the last render and not at the last update, so calls of RenderWorld, or
 * their absence, matter in these tests. The hits are then read by number, counting from 1, or by
 * the type that was hit.
 */
#include <cmath>
#include <functional>
#include <random>

#include "support/allocation_count.h"
#include "support/scene_fixture.h"

namespace {

constexpr int kMover = 1, kWall = 2, kOther = 3;

class CollisionTest : public SceneTest {
 protected:
  static Entity* Put(Entity* entity, int type, float x, float y, float z) {
    PositionEntity(entity, x, y, z, 1);
    EntityType(entity, type, 0);
    return entity;
  }
  static Entity* Mover(float x, float y, float z) { return Put(CreatePivot(nullptr), kMover, x, y, z); }

  /// 20 x 2 x 20, with its top at `top`.
  static Mesh* Slab(int type, float top) {
    // The cube reaches from -1 to 1, so after scaling its top is 1 above its centre.
    Mesh* slab = CreateCube(nullptr);
    ScaleEntity(slab, 10, 1, 10, 0);
    return Put(slab, type, 0, top - 1, 0);
  }

  static void Move(Entity* entity, float x, float y, float z) {
    TranslateEntity(entity, x, y, z, 1);
    UpdateWorld(1);
  }
};

TEST_F(CollisionTest, AMoverSlidesOnAFloorAndReportsTheHit) {
  Mesh* floor = Slab(kWall, 0);
  // The parent is away from the origin, so that a result in local instead of world space would
  // show.
  Entity* carrier = Put(CreatePivot(nullptr), 0, 7, 7, 7);
  Entity* mover = Put(CreatePivot(carrier), kMover, 0, 5, 0);
  Collisions(kMover, kWall, kSphere, kStop);
  // A second rule for the same pair replaces the first: the mover slides on the polygons and has
  // one hit, not two.
  Collisions(kMover, kWall, kPolygons, kSlide);
  Move(mover, 5, -10, 2.5f);

  // The default radius is 1. The centre falls from 5 to 1 in 0.4 of the way, touching at x = 2 and
  // z = 1, and then slides on to the full x and z.
  EXPECT_TRUE(IsAt(mover, 5, 1.001f, 2.5f));
  ASSERT_EQ(CountCollisions(mover), 1);
  EXPECT_NEAR(CollisionX(mover, 1), 2, 1e-4);
  EXPECT_NEAR(CollisionY(mover, 1), 0, 1e-4);
  EXPECT_NEAR(CollisionZ(mover, 1), 1, 1e-4);
  EXPECT_EQ(CollisionNY(mover, 1), 1);
  EXPECT_NEAR(CollisionTime(mover, 1), 0.4f, 1e-5);
  EXPECT_EQ(CollisionEntity(mover, 1), floor);
  Surface* surface = CollisionSurface(mover, 1);
  ASSERT_EQ(surface, GetSurface(floor, 1));
  for (int corner = 0; corner < 3; ++corner) {
    // Vertices are in the cube's own space, where the top is at 1 whatever the scale and position.
    EXPECT_EQ(VertexY(surface, TriangleVertex(surface, CollisionTriangle(mover, 1), corner)), 1);
  }
  // Numbers outside 1 to the count give zero or null.
  EXPECT_EQ(CollisionNY(mover, 0), 0);
  EXPECT_EQ(CollisionEntity(mover, 2), nullptr);

  ResetEntity(mover);
  EXPECT_EQ(CountCollisions(mover), 0);
}

TEST_F(CollisionTest, SweepsStartAtTheLastRender) {
  CreateCamera(nullptr);
  Slab(kWall, 0);
  Entity* mover = Mover(0, 5, 0);
  Collisions(kMover, kWall, kPolygons, kStop);
  Move(mover, 15, 0, 0);
  // No render came between the two moves, so the sweep still runs from (0, 5, 0) to (15, -1, 0),
  // across the slab's edge at x = 10.
  Move(mover, 0, -6, 0);
  EXPECT_EQ(CountCollisions(mover), 1) << "the straight way from the start cuts the slab's edge";

  PositionEntity(mover, 15, 5, 0, 1);
  // Now the sweep starts at x = 15 and passes beside the slab.
  RenderWorld();
  Move(mover, 0, -6, 0);
  EXPECT_EQ(CountCollisions(mover), 0);
  EXPECT_TRUE(IsAt(mover, 15, -1, 0));
}

TEST_F(CollisionTest, SpheresAndBoxesIgnoreTheDestinationsScale) {
  Entity* wall = Put(CreatePivot(nullptr), kWall, 0, 0, 0);
  ScaleEntity(wall, 5, 5, 5, 0);
  RotateEntity(wall, 0, 90, 0, 0);
  EntityRadius(wall, 2, 0);
  // The box reaches from z = -3 to 1, and the quarter turn brings its side at -3 round to face +x.
  // So rotation counts: 3 + 1.001 = 4.001. The sphere gives 2 + 1.001, and the scale of 5 shows in
  // neither. A pivot has no polygons, and method 4 hits nothing either.
  EntityBox(wall, -1, -1, -3, 2, 2, 4);
  for (const auto& [method, x] :
       {std::pair{kSphere, 3.001f}, {kBox, 4.001f}, {kPolygons, -10.f}, {4, -10.f}}) {
    Collisions(kMover, kWall, method, kStop);
    Entity* mover = Mover(10, 0, 0);
    Move(mover, -20, 0, 0);
    EXPECT_TRUE(IsAt(mover, x, 0, 0)) << method;
    // The comparison serves as the expected normal, 1 for a hit and 0 for a miss.
    EXPECT_NEAR(CollisionNX(mover, 1), x > 0, 1e-5) << method;
    FreeEntity(mover);
  }
}

TEST_F(CollisionTest, HiddenEntitiesAndClearedRulesBlockNothing) {
  Mesh* floor = Slab(kWall, 0);
  Entity* mover = Mover(0, 5, 0);
  // Nothing is rendered in this test, so each call sweeps from y = 5 again. The mover is captured
  // by reference, as it is replaced further down.
  const auto falls_through = [&] {
    PositionEntity(mover, 0, -5, 0, 1);
    UpdateWorld(1);
    return EntityY(mover, 1) == -5;
  };
  Collisions(kMover, kWall, kPolygons, kStop);
  Collisions(kMover, 100, kPolygons, kStop);
  EXPECT_FALSE(falls_through());
  for (Entity* entity : {floor, mover}) {
    HideEntity(entity);
    EXPECT_TRUE(falls_through());
    EXPECT_EQ(CountCollisions(mover), 0);
    ShowEntity(entity);
  }
  ClearCollisions();
  EXPECT_TRUE(falls_through());

  Collisions(kMover, kWall, kPolygons, kStop);
  // Clearing the world drops the rules too, so the new floor and mover pass through each other
  // although their types are the same as before.
  ClearWorld(1, 1);
  Slab(kWall, 0);
  mover = Mover(0, 5, 0);
  EXPECT_TRUE(falls_through());
}

TEST_F(CollisionTest, ImpactsOfSeveralRulesAddUpAndOutliveWhatWasHit) {
  Mesh* floor = Slab(kWall, 0);
  Mesh* ball = Put(CreateCube(nullptr), kOther, 0, 2, 0);
  // This repeat of the floor is still there when the floor is freed, yet the surface of the hit
  // has to read as null.
  EntityType(RepeatMesh(floor, nullptr), 0, 0);
  Entity* mover = Mover(0, 9, 0);
  Collisions(kMover, kWall, kPolygons, kStop);
  Collisions(kMover, kOther, kSphere, kStop);
  // The first rule stops the mover at the floor, and the second then stops it earlier, at 2 + 1 +
  // 1.001 = 4.001. Both hits stay on record, in the order of the rules.
  Move(mover, 0, -20, 0);

  EXPECT_TRUE(IsAt(mover, 0, 4.001f, 0));
  ASSERT_EQ(CountCollisions(mover), 2);
  // A hit on a sphere has no surface, and its triangle is 0.
  EXPECT_EQ(CollisionSurface(mover, 2), nullptr);
  EXPECT_EQ(CollisionTriangle(mover, 2), 0);
  EXPECT_EQ(EntityCollided(mover, kWall), floor);
  EXPECT_EQ(EntityCollided(mover, kOther), ball);
  // The entity that was hit reports the mover as well.
  EXPECT_EQ(EntityCollided(floor, kMover), mover);
  EXPECT_EQ(EntityCollided(floor, kOther), nullptr);
  EXPECT_EQ(EntityCollided(mover, 1000), nullptr);

  // The record outlives the floor but gives null for it, and the hit on the ball is not disturbed.
  FreeEntity(floor);
  EXPECT_EQ(CollisionEntity(mover, 1), nullptr);
  EXPECT_EQ(CollisionSurface(mover, 1), nullptr);
  EXPECT_EQ(EntityCollided(mover, kWall), nullptr);
  EXPECT_EQ(EntityCollided(mover, kOther), ball);
}

TEST_F(CollisionTest, ALiftCarriesATallRiderUpButNotSideways) {
  CreateCamera(nullptr);
  // A negative type makes a destination whose own movement pushes movers. It reads back without
  // the sign.
  Mesh* lift = Slab(-kWall, 0);
  EXPECT_EQ(GetEntityType(lift), kWall);
  Entity* rider = Mover(1, 2.1f, 2);
  EntityRadius(rider, 0.5f, 2);
  Collisions(kMover, kWall, kPolygons, kSlide);

  for (int frame = 1; frame <= 10; ++frame) {
    // The lift also drifts sideways, while the rider has to stay at x = 1.
    TranslateEntity(lift, 0.2f, 0.5f, 0, 1);
    Move(rider, 0, -0.2f, 0);
    RenderWorld();
    ASSERT_TRUE(IsAt(rider, 1, 2.04f + 0.5f * frame, 2, 0.005f)) << frame;
  }
  TranslateEntity(lift, 0, 0.5f, 0, 1);
  // The frames before have already made any storage grow that the sweeps need.
  EXPECT_EQ(AllocationsDuring([&] { Move(rider, 0, -0.2f, 0); }), 0u);
  const int last = CountCollisions(rider);
  EXPECT_EQ(CollisionEntity(rider, last), lift);
  EXPECT_EQ(CollisionSurface(rider, last), GetSurface(lift, 1));
  // Eleven steps of 0.5 have brought the top from 0 to 5.5.
  EXPECT_NEAR(CollisionY(rider, last), 5.5f, 1e-3);
}

TEST_F(CollisionTest, ATurningDoorPushesAMoverThatStandsStill) {
  CreateCamera(nullptr);
  Mesh* door = CreateCube(nullptr);
  // The mesh is scaled and not the entity, so lengths in the door's space stay those of the world.
  ScaleMesh(door, 9, 9, 0.1f);
  EntityType(door, -kWall, 0);
  Entity* mover = Mover(4, 0, 1.5f);
  Collisions(kMover, kWall, kPolygons, kSlide);
  for (int frame = 0; frame < 8; ++frame) {
    TurnEntity(door, 0, 5, 0, 0);
    UpdateWorld(1);
    RenderWorld();
  }
  TFormPoint(0, 0, 0, mover, door);
  // Half the door's thickness and the mover's radius with its gap: 0.1 + 1.001.
  EXPECT_NEAR(TFormedZ(), 1.101f, 1e-3);
}

TEST_F(CollisionTest, ALiftThatOnlyFacesTheCameraPushesNothing) {
  constexpr int kFacing = 1, kUpright = 4;
  // Each edit changes the entity tree between the last render and the next update, which must not
  // make the turn look like movement.
  const std::pair<const char*, std::function<void(Entity*)>> edits_before_it[] = {
      {"none", [](Entity*) {}},
      {"create and free", [](Entity* early) { FreeEntity(CreatePivot(early)); }},
      {"re-parent", [](Entity* early) { EntityParent(CreatePivot(nullptr), early, 0); }},
  };
  for (const auto& [edit_name, edit] : edits_before_it) {
    for (const auto& [view_mode, render_mode] : {std::pair{kFacing, kOwnMesh}, {kUpright, kBatched}}) {
      SCOPED_TRACE(std::string(edit_name) + ", view mode " + std::to_string(view_mode));
      Entity* early = CreatePivot(nullptr);
      // The camera looks the other way, so that facing it really turns the sprite.
      TurnEntity(CreateCamera(nullptr), 0, 180, 0, 0);
      Sprite* lift = CreateSprite(nullptr);
      SpriteViewMode(lift, view_mode);
      SpriteRenderMode(lift, render_mode);
      EntityType(lift, -kWall, 0);
      Collisions(kMover, kWall, kPolygons, kSlide);
      // The first render turns the lift to the camera, and the second finds it turned.
      RenderWorld();
      RenderWorld();
      Entity* mover = Mover(3, 0, 0);
      edit(early);
      for (int frame = 0; frame < 3; ++frame) {
        UpdateWorld(1);
        EXPECT_EQ(CountCollisions(mover), 0) << frame;
        EXPECT_TRUE(IsAt(mover, 3, 0, 0)) << frame;
        RenderWorld();
      }
      ClearWorld(1, 0);
    }
  }
}

TEST_F(CollisionTest, MoversNeverLeaveAClosedRoom) {
  CreateCamera(nullptr);
  Mesh* room = CreateCylinder(12, 1, nullptr);
  // Turns the faces inwards, so that the room is solid from inside.
  FlipMesh(room);
  ScaleEntity(room, 9, 5, 7, 0);
  RotateEntity(room, 20, 30, 10, 0);
  EntityType(room, kWall, 0);
  Put(CreateSphere(8, nullptr), kWall, 3, 0, 0);
  std::vector<Entity*> movers;
  for (int i = 0; i < 24; ++i) {
    movers.push_back(Mover(-2, 0, 0));
    // Four widths and three heights give twelve shapes, each used twice.
    EntityRadius(movers.back(), 0.3f + 0.2f * (i % 4), 0.3f + 0.5f * (i % 3));
  }

  std::mt19937 random(3);
  // Steps go up to 2 either way, but up to 50 in every tenth frame, far more than the size of the
  // room.
  const auto step = [&](int frame) { return (float(random() % 2001) / 1000 - 1) * (frame % 10 ? 2 : 50); };
  int hits = 0;
  for (int frame = 0; frame < 600; ++frame) {
    Collisions(kMover, kWall, kPolygons, 1 + frame % 3);
    for (Entity* mover : movers) TranslateEntity(mover, step(frame), step(frame), step(frame), 1);
    UpdateWorld(1);
    RenderWorld();
    for (Entity* mover : movers) {
      hits += CountCollisions(mover);
      // In the room's own space it is a cylinder of radius 1 from y = -1 to 1, whatever its scale
      // and rotation. A NaN fails the comparisons too.
      TFormPoint(0, 0, 0, mover, room);
      ASSERT_TRUE(std::hypot(TFormedX(), TFormedZ()) < 1 && std::abs(TFormedY()) < 1) << frame;
    }
  }
  EXPECT_GT(hits, 3000);
}

TEST_F(CollisionTest, DegenerateDestinationsAreNotHit) {
  Mesh* flat = Slab(-kWall, 0);
  // A height of zero leaves the slab's matrix without an inverse.
  ScaleEntity(flat, 10, 0, 10, 0);
  ResetEntity(flat);
  Mesh* sliver = Put(CreateMesh(nullptr), kWall, 0, 0, 0);
  Surface* surface = CreateSurface(sliver, nullptr);
  // Three vertices on one line make a triangle without area, and the second triangle below names a
  // vertex that does not exist.
  for (float x : {-1.f, 0.f, 1.f}) AddVertex(surface, x, 0, 0, 0, 0, 0);
  AddTriangle(surface, 0, 1, 2);
  AddTriangle(surface, 0, 1, 500);
  EntityBox(sliver, 0, 0, 0, 0, 0, 0);
  for (int method : {kPolygons, kBox}) {
    Collisions(kMover, kWall, method, kSlide);
    Entity* mover = Mover(0, 5, 0);
    Move(mover, 0, -10, 0);
    EXPECT_TRUE(IsAt(mover, 0, -5, 0)) << method;
  }

  FreeEntity(sliver);
  Collisions(kMover, kWall, kSphere, kSlide);
  Entity* mover = Mover(0, 5, 0);
  // The flattened slab is still in the way, and the sphere method must not hit it either.
  Move(mover, 0, -10, 0);
  EXPECT_TRUE(IsAt(mover, 0, -5, 0));

  Collisions(kOther, kOther, kSphere, kSlide);
  Entity* twin = Put(CreatePivot(nullptr), kOther, 1, 2, 3);
  // Two centres in the same place give no direction to push in, so the twin has to move off
  // freely.
  Put(CreatePivot(nullptr), kOther, 1, 2, 3);
  Move(twin, 0.5f, 0, 0);
  EXPECT_TRUE(IsAt(twin, 1.5f, 2, 3));
}

TEST_F(CollisionTest, AMoverWithoutWidthKeepsAFinitePosition) {
  Slab(-kWall, 0);
  for (int method : {kSphere, kPolygons, kBox}) {
    Collisions(kMover, kWall, method, kSlide);
    Entity* mover = Mover(-5, 5, 0);
    // A width of zero would spoil any division by the radius.
    EntityRadius(mover, 0, 2);
    Move(mover, 10, -10, 0);
    // A single NaN or infinite coordinate makes the sum not finite. Where the mover ends is left
    // open.
    EXPECT_TRUE(std::isfinite(EntityX(mover, 1) + EntityY(mover, 1) + EntityZ(mover, 1))) << method;
  }
}

}  // namespace
