/*
 * Plays, extracts and seeks animation sequences, and checks the pose by the bone's x or by where
 * the square is drawn. The helpers build meshes whose pose gives away the frame: skinned ones with
 * bone keys, and a boneless one with whole stored shapes. Keys are recorded from the current pose,
 * so moving an entity comes before SetAnimKey. Animate only sets up playback, which UpdateWorld
 * then carries out, while SetAnimTime poses at once.
 */
#include <climits>
#include <cmath>

#include "support/mesh_reading.h"
#include "support/placement.h"
#include "support/pose_fixture.h"

namespace {

constexpr int kStopped = 0, kLoop = 1, kPingPong = 2, kOnce = 3;

class Animation : public PoseTest {
 protected:
  static Bone* BoneOf(Mesh* mesh) { return GetChild(mesh, 1); }
  static float BoneX(Mesh* mesh) { return EntityX(BoneOf(mesh), kLocal); }

  /// A skinned square whose bone has these x positions at these frames.
  static Mesh* Keyed(int length, const std::vector<std::pair<int, float>>& keys) {
    Mesh* mesh = SkinnedSquare();
    AddAnimSeq(mesh, length);
    for (const auto& [frame, x] : keys) {
      PositionEntity(BoneOf(mesh), x, 0, 0, kLocal);
      // Takes the bone's position of this moment and no rotation or scale. A second key at the
      // same frame replaces the first.
      SetAnimKey(mesh, frame, 1, 0, 0);
    }
    return mesh;
  }

  /// The bone's x is the frame that was posed.
  static Mesh* Ruler(int length) {
    std::vector<std::pair<int, float>> keys;
    for (int frame = 0; frame <= length; ++frame) keys.push_back({frame, frame});
    return Keyed(length, keys);
  }

  /// Frames 0 to 10 of whole shapes, with the square at x = 4 in frame 5.
  static Mesh* ThereAndBack() {
    Mesh* mesh = Square();
    // The square as it stands is stored for both ends of the sequence, so just the middle frame
    // needs a key.
    EXPECT_EQ(AddAnimSeq(mesh, 10), 0);
    PositionEntity(mesh, 4, 0, 0, kLocal);
    SetAnimKey(mesh, 5, 1, 0, 0);
    // The entity's own position also moves what is drawn, so it has to go back to 0 once the key
    // is taken.
    PositionEntity(mesh, 0, 0, 0, kLocal);
    return mesh;
  }
};

TEST_F(Animation, EachModePosesAndThenSteps) {
  // An update of 2 at speed 1.5 steps 3 frames. Looping from 29 gives 32, which wraps to 22.
  // Ping-pong turns from 29 straight to 26 but poses 20 twice at the near end. An unknown mode
  // such as 9 holds the first frame and still counts as playing.
  const struct {
    int mode, transition;
    std::vector<float> posed;
    int animating;
    float time;
  } cases[] = {
      {kStopped, 0, {20, 20}, 0, 0},
      {kLoop, 0, {20, 23, 26, 29, 22}, 1, 5},
      {kPingPong, 0, {20, 23, 26, 29, 26, 23, 20, 20, 23}, 1, 6},
      {kOnce, 0, {20, 23, 26, 29, 30, 30}, 0, 0},
      {9, 0, {20, 20}, 1, 0},
      {kLoop, 1, {20, 23}, 1, 6},
      {kLoop, 3, {12}, 1, 0},
      {kLoop, 5, {8, 12, 16, 20, 20, 23}, 1, 6},
      {kStopped, 3, {12, 20}, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Mesh* mesh = Ruler(40);
    // Frame 4 is where transitions start. One of length n takes n - 1 updates, whatever their
    // elapsed value: with 5, the 16 frames to 20 are covered in four steps of 4, and 20 is posed
    // once more as playback begins.
    SetAnimTime(mesh, 4, 0);
    Animate(mesh, c.mode, 1.5f, ExtractAnimSeq(mesh, 20, 30, 0), c.transition);
    std::vector<float> posed;
    while (posed.size() < c.posed.size()) {
      UpdateWorld(2);
      posed.push_back(BoneX(mesh));
    }
    EXPECT_TRUE(AreNear(posed, c.posed));
    EXPECT_EQ(Animating(mesh), c.animating);
    EXPECT_FLOAT_EQ(AnimTime(mesh), c.time);
  }
}

TEST_F(Animation, SetAnimTimeWrapsAnyTimeAndStopsPlayback) {
  Mesh* mesh = Ruler(40);
  const int sequence = ExtractAnimSeq(mesh, 20, 30, 0);
  // Times wrap by the length of 10, so 25 gives 5 and -3 gives 7. A positive multiple lands on the
  // end (20 gives 10), a negative one on the start, and values that are not finite become 0.
  const float cases[][2] = {{2.5f, 2.5f}, {10, 10}, {25, 5},       {20, 10},      {-3, 7},
                            {-10, 0},     {NAN, 0}, {INFINITY, 0}, {-INFINITY, 0}};
  for (const auto& [given, time] : cases) {
    // Playback has to be running here, or the two updates below could not show that SetAnimTime
    // stopped it.
    Animate(mesh, kLoop, 1, 0, 0);
    SetAnimTime(mesh, given, sequence);
    Update(2);
    EXPECT_TRUE(AreNear({AnimTime(mesh), BoneX(mesh)}, {time, 20 + time})) << given;
  }
  SetAnimTime(mesh, 1e30f, sequence);
  EXPECT_NEAR(AnimTime(mesh), 5, 5);
  SetAnimTime(mesh, 7, ExtractAnimSeq(mesh, 3, 3, 0));
  EXPECT_TRUE(AreNear({AnimTime(mesh), BoneX(mesh)}, {7, 3})) << "a single frame does not wrap";
}

TEST_F(Animation, OnlyTheSequencesOwnKeysCountAndAreExtrapolated) {
  // Frame 22 is keyed twice and keeps -1. Frames 41 and -1 lie outside the sequence, so their 99
  // must never show.
  Mesh* mesh = Keyed(40, {{10, 4}, {0, 2}, {30, 7}, {22, 1}, {22, -1}, {41, 99}, {-1, 99}});
  // From 0 to 20 the keys at 0 and 10 give a slope of 0.2, carried on to x = 5 at frame 15. From
  // 20 to 40 the slope is 1, which puts frame 20 at -3. One key alone holds its value, and no key
  // gives the rest position 0.
  const struct {
    int first, last;
    float time, x;
  } cases[] = {{0, 20, 5, 3},  {0, 20, 15, 5}, {20, 40, 0, -3}, {20, 40, 6, 3},
               {5, 20, 12, 4}, {11, 21, 5, 0}, {31, 60, 10, 0}, {30, 10, 0, 0}};
  for (const auto& c : cases) {
    SetAnimTime(mesh, c.time, ExtractAnimSeq(mesh, c.first, c.last, 0));
    EXPECT_NEAR(BoneX(mesh), c.x, 1e-5f) << "case " << &c - cases;
    EXPECT_TRUE(ShowsSquareAt(c.x, 0));
  }

  Mesh* copy = CopyEntity(mesh, nullptr);
  // A rotation-only key drops the position stored at frame 10. The copy then runs from 2 at frame
  // 0 to -1 at frame 22, so frame 11 is 0.5; the source keeps its own key.
  SetAnimKey(copy, 10, 0, 1, 0);
  for (Mesh* each : {mesh, copy}) SetAnimTime(each, 11, 0);
  EXPECT_NEAR(BoneX(copy), 0.5f, 1e-5f) << "a key is replaced as a whole";
  EXPECT_NEAR(BoneX(mesh), 4 - 5.0f / 12, 1e-5f);
}

TEST_F(Animation, RecordedRotationsComeBackAndCarryAttachedEntities) {
  Mesh* mesh = Keyed(10, {});
  Bone* bone = BoneOf(mesh);
  Pivot* hand = PlacedPivot(bone, {2, 0, 0});
  PositionEntity(bone, 0, 0, 3, kLocal);
  SetAnimKey(mesh, 0, 1, 1, 0);
  RotateEntity(bone, 0, 0, 120, kLocal);
  SetAnimKey(mesh, 4, 0, 1, 0);
  RotateEntity(bone, 20, -70, 35, kLocal);
  SetAnimKey(mesh, 10, 0, 1, 0);

  SetAnimTime(mesh, 3, 0);
  // Three quarters of the way to 120 degrees is 90, which swings the hand from (2, 0) to (0, 2).
  // The bone's z of 3 comes from the sole position key.
  EXPECT_TRUE(IsAt(hand, 0, 2, 3));
  SetAnimTime(mesh, 10, 0);
  EXPECT_TRUE(AreNear(AnglesOf(bone, kLocal), {20, -70, 35}));

  SetAnimTime(mesh, 0, 0);
  Animate(mesh, kLoop, 1, ExtractAnimSeq(mesh, 4, 10, 0), 5);
  // Three of the transition's four steps bring the turn to 90 degrees, while z is at 0 already
  // rather than part of the way.
  Update(3);
  EXPECT_TRUE(IsAt(hand, 0, 2, 0)) << "without a position key to go to, a transition takes the rest position";
}

TEST_F(Animation, SequencesAreNumberedAndOnesThatDoNotExistAreIgnored) {
  Mesh* mesh = Ruler(20);
  EXPECT_EQ(AddAnimSeq(mesh, 8), 2);
  PositionEntity(BoneOf(mesh), 50, 0, 0, kLocal);
  SetAnimKey(mesh, 22, 1, 0, 0);
  // The range counts from the start of sequence 2 at frame 20, so it covers 22 to 25 and holds the
  // key just set.
  EXPECT_EQ(ExtractAnimSeq(mesh, 2, 5, 2), 3);
  // Moves the bone away, so that the 50 expected later can come from the key alone.
  PositionEntity(BoneOf(mesh), 0, 0, 0, kLocal);
  EXPECT_EQ(AnimLength(mesh), 28);
  SetAnimTime(mesh, 0, 3);

  for (const int missing : {-1, 4}) {
    Animate(mesh, kLoop, 1, missing, 0);
    SetAnimTime(mesh, 1, missing);
    EXPECT_EQ(ExtractAnimSeq(mesh, 0, 1, missing), 0);
  }
  for (const int length : {-1, INT_MAX}) EXPECT_EQ(AddAnimSeq(mesh, length), 0);
  UpdateWorld(1);
  EXPECT_EQ(AnimSeq(mesh), 3);
  EXPECT_EQ(AnimLength(mesh), 3);
  EXPECT_EQ(BoneX(mesh), 50);

  // An entity without animation takes these calls with no effect.
  Pivot* pivot = CreatePivot(nullptr);
  EXPECT_EQ(AddAnimSeq(pivot, 5), 0);
  SetAnimKey(pivot, 0, 1, 1, 1);
  Animate(pivot, kLoop, 1, 0, 0);
  UpdateWorld(1);
  EXPECT_EQ(AnimTime(pivot), 0);
}

TEST_F(Animation, WholeShapesAreBlendedBetweenKeyFramesAndInTransitions) {
  Mesh* mesh = ThereAndBack();
  const float cases[][2] = {{0, 0}, {2.5f, 2}, {5, 4}, {8.75f, 1}};
  for (const auto& [time, x] : cases) {
    SetAnimTime(mesh, time, 0);
    EXPECT_TRUE(ShowsSquareAt(x, 0)) << time;
  }
  EXPECT_EQ(AddAnimSeq(mesh, 15), 1);
  SetAnimTime(mesh, 0, 1);
  EXPECT_TRUE(ShowsSquareAt(3, 0)) << "the last key frame has moved to frame 25";
  // Past the last stored shape at frame 25, that shape is held.
  SetAnimTime(mesh, 0, ExtractAnimSeq(mesh, 26, 30, 0));
  EXPECT_TRUE(ShowsSquareAt(0, 0));

  Animate(mesh, kStopped, 1, ExtractAnimSeq(mesh, 3, 10, 0), 5);
  // The transition heads for the stored shape at frame 5, x = 4, not for the blend at frame 3.
  // Playback then poses frame 3 itself, 4 * 3 / 5 = 2.4.
  for (const float x : {1.0f, 2.0f, 3.0f, 4.0f, 2.4f}) {
    UpdateWorld(1);
    EXPECT_TRUE(ShowsSquareAt(x, 0));
  }
}

TEST_F(Animation, AKeyFrameIsMovedThenScaledThenTurnedAndAtFrameZeroReplacesTheShape) {
  Mesh* mesh = Square();
  AddAnimSeq(mesh, 10);
  PositionEntity(mesh, 2, 0, 0, kLocal);
  ScaleEntity(mesh, 2, 1, 1, kLocal);
  RotateEntity(mesh, 0, 0, 90, kLocal);
  SetAnimKey(mesh, 0, 1, 1, 1);
  // Vertex 0 starts at (-1, -1): moved it is (1, -1), scaled (2, -1), turned (1, 2). Another order
  // would end elsewhere.
  EXPECT_TRUE(IsNear(PositionOf(GetSurface(mesh, 1), 0), {1, 2, 0}));
  PositionEntity(mesh, 0, 0, 0, kLocal);
  ScaleEntity(mesh, 1, 1, 1, kLocal);
  RotateEntity(mesh, 0, 0, 0, kLocal);

  SetAnimTime(mesh, 0, 0);
  EXPECT_TRUE(Covers({-1, 1, 2, 6}));
  // Just past 0 the stored shapes are blended, and they still hold the square as AddAnimSeq took
  // it.
  SetAnimTime(mesh, 0.5f, 0);
  EXPECT_TRUE(ShowsSquareAt(0, 0));
  for (int more = 0; more < 100; ++more) AddVertex(GetSurface(mesh, 1), 0, 0, 0, 0, 0, 0);
  SetAnimTime(mesh, 0.5f, 0);
  EXPECT_TRUE(ShowsSquareAt(0, 0)) << "with more vertices than the key frames have";
}

TEST_F(Animation, RepeatsShowWholeBakedFramesOfTheirOwnChoice) {
  for (const bool with_bones : {true, false}) {
    Mesh* source = with_bones ? Keyed(10, {{0, 0}, {5, 4}, {10, 0}}) : ThereAndBack();
    Mesh* repeat = RepeatMesh(source, nullptr);
    // Here 0 means refusal: once a repeat exists, the source takes no further sequence.
    EXPECT_EQ(AddAnimSeq(source, 5), 0);
    SetAnimTime(source, 5.9f, 0);
    // The source shows frame 5, not 5.9, at x = 4, and the repeat stays at 0, so together they
    // span -1 to 5.
    EXPECT_TRUE(Covers({-1, 5, -1, 1}));
    Mesh* second = RepeatMesh(source, nullptr);
    FreeEntity(source);
    EXPECT_TRUE(Covers({-1, 5, -1, 1}));
    FreeEntity(second);

    Animate(repeat, kLoop, 1.25f, 0, 0);
    Update(3);
    // The third update poses time 2.5, shown as whole frame 2: 4 * 2 / 5 = 1.6 instead of 2.
    EXPECT_TRUE(ShowsSquareAt(1.6f, 0));
    for (const int beyond : {-50, 50}) {
      SetAnimTime(repeat, 0, ExtractAnimSeq(repeat, beyond, beyond, 0));
      EXPECT_TRUE(ShowsSquareAt(0, 0));
    }
    FreeEntity(repeat);
  }
}

TEST_F(Animation, TooManyFramesToBakeGiveNoRepeatAndLeaveTheSourceAlone) {
  // Keys are sparse, so this length costs little until a repeat needs its frames baked.
  Mesh* mesh = Keyed(100'000'000, {{0, 0}, {4, 2}});
  EXPECT_EQ(RepeatMesh(mesh, nullptr), nullptr);
  SetAnimTime(mesh, 2, 0);
  EXPECT_TRUE(ShowsSquareAt(1, 0));
}

}  // namespace
