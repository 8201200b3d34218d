/*
 * Binds the vertices of small squares to bones, moves the bones and judges the result by the area
 * that the render covers. A test adds bones, gives vertices their bones and weights, and then
 * poses the mesh, for the picture stays at rest until then. Bones are numbered from 1 in order of
 * creation.
 */
#include "support/allocation_count.h"
#include "support/mesh_reading.h"
#include "support/placement.h"
#include "support/pose_fixture.h"

namespace {

constexpr int kByHand = 4;

class Skinning : public PoseTest {
 protected:
  // Entries left out of the braces are zero, so {2}, {1} fills one slot and leaves three empty.
  static void BindAll(Mesh* mesh, int surface, std::array<int, 4> bones, std::array<float, 4> weights) {
    for (int vertex = 0; vertex < 4; ++vertex) {
      SkinMesh(mesh, surface, vertex, bones[0], weights[0], bones[1], weights[1], bones[2], weights[2],
               bones[3], weights[3]);
    }
  }

  static Bone* BoneAt(Mesh* mesh, Entity* parent, float x, float y) {
    Bone* bone = CreateBone(mesh, parent);
    PositionEntity(bone, x, y, 0, kLocal);
    return bone;
  }

  // The vertices follow in UpdateWorld, so moving a bone later takes another UpdateWorld but no
  // second Animate.
  static void PoseByHand(Mesh* mesh) {
    Animate(mesh, kByHand, 1, 0, 0);
    UpdateWorld(1);
  }
};

TEST_F(Skinning, VerticesFollowAChainOfBonesWithoutItsScaleAndTheRestShapeStays) {
  Mesh* mesh = Square();
  Bone* upper = BoneAt(mesh, mesh, 2, 0);
  Bone* lower = BoneAt(mesh, upper, 3, 0);
  BindAll(mesh, 1, {2}, {1});
  RotateEntity(upper, 0, 0, 90, kLocal);
  ScaleEntity(lower, 5, 5, 5, kLocal);
  EXPECT_TRUE(ShowsSquareAt(0, 0));

  // Turning the upper bone swings the lower one from (5, 0) to (2, 3). With its scale of 5 the
  // square would be ten units wide instead of two.
  PoseByHand(mesh);
  EXPECT_TRUE(ShowsSquareAt(2, 3));
  EXPECT_TRUE(IsNear(PositionOf(GetSurface(mesh, 1), 0), {-1, -1, 0}));
  EXPECT_STREQ(EntityClass(lower), "Bone");

  PositionEntity(upper, 2, 0, 8, kLocal);
  UpdateWorld(1);
  EXPECT_TRUE(Covers({0.5f, 1.5f, 1, 2})) << "twice as far away";
}

TEST_F(Skinning, WeightsAreSummedAsGivenUpToTheFirstEmptySlot) {
  // Bone 1 sits at (4, 0) and bone 2 at (0, 4). Weights of 0.75 and 0.25 put the centre at (3, 1),
  // hence {2, 4, 0, 2}. Weights adding up to 0.5 also halve the square, as nothing normalises
  // them. A number without a bone leaves the vertex at rest, even after a valid slot.
  const struct {
    std::array<int, 4> bones;
    std::array<float, 4> weights;
    Rectangle drawn;
  } cases[] = {
      {{1, 2}, {0.75f, 0.25f}, {2, 4, 0, 2}},
      {{1, 1, 2, 2}, {0.25f, 0.25f, 0.25f, 0.25f}, {1, 3, 1, 3}},
      {{1, 1}, {0.25f, 0.25f}, {1.5f, 2.5f, -0.5f, 0.5f}},
      {{1, 0, 2}, {1, 1, 1}, {3, 5, -1, 1}},
      {{0, 1}, {1, 1}, {-1, 1, -1, 1}},
      {{1, 3}, {1, 1}, {-1, 1, -1, 1}},
      {{-1}, {1}, {-1, 1, -1, 1}},
  };
  for (const auto& c : cases) {
    Mesh* mesh = Square();
    BoneAt(mesh, mesh, 4, 0);
    BoneAt(mesh, mesh, 0, 4);
    BindAll(mesh, 1, c.bones, c.weights);
    PoseByHand(mesh);
    EXPECT_TRUE(Covers(c.drawn)) << "case " << &c - cases;
    FreeEntity(mesh);
  }
}

TEST_F(Skinning, ASurfaceNumberOutOfRangeMeansTheLastAndMissingThingsAreIgnored) {
  Mesh* mesh = Square();
  // There is no bone yet, so this binding is dropped and does not wake up when one is added.
  BindAll(mesh, 1, {1}, {1});
  Mesh* red = Square();
  Brush* brush = CreateBrush(1, 0, 0);
  PaintMesh(red, brush);
  FreeBrush(brush);
  AddMesh(red, mesh);
  FreeEntity(red);
  BoneAt(mesh, mesh, 4, 0);
  for (const int vertex : {-1, 4, 1 << 30}) SkinMesh(mesh, 1, vertex, 1, 1, 0, 0, 0, 0, 0, 0);

  // The red surface is the second and last, so 0 and 3 both reach it, and bone 1 carries it 4
  // units right, to pixel 96.
  for (const int surface : {0, 3}) {
    Mesh* copy = CopyEntity(mesh, nullptr);
    BindAll(copy, surface, {1}, {1});
    PoseByHand(copy);
    EXPECT_TRUE(IsColor(Render().At(96, 64), kRed));
    FreeEntity(copy);
  }
  PoseByHand(mesh);
  EXPECT_TRUE(ShowsSquareAt(0, 0)) << "skinning a copy leaves the source alone";
}

TEST_F(Skinning, BoneNumbersSurviveFreeingAndCopying) {
  Mesh* mesh = Square();
  Bone* first = BoneAt(mesh, mesh, 0, 2);
  Bone* second = BoneAt(mesh, mesh, -4, 0);
  BoneAt(mesh, nullptr, 0, -4);
  Bone* fourth = BoneAt(mesh, first, 3, 0);
  BoneAt(mesh, mesh, -5, -5);
  BoneSetUserdata(fourth, mesh);
  BindAll(mesh, 1, {4}, {1});
  // Number 2 stays vacant and binding to it changes nothing. If the later bones moved up, 4 would
  // mean the one at (-5, -5) instead of (3, 2).
  FreeEntity(second);
  BindAll(mesh, 1, {2}, {1});
  PoseByHand(mesh);
  EXPECT_TRUE(ShowsSquareAt(3, 2));

  Mesh* copy = CopyEntity(mesh, nullptr);
  Bone* copied_fourth = GetChild(GetChild(copy, 1), 1);
  EXPECT_EQ(BoneGetUserdata(fourth), mesh);
  EXPECT_EQ(BoneGetUserdata(copied_fourth), nullptr);
  FreeEntity(mesh);
  MoveEntity(copied_fourth, 1, 1, 0);
  UpdateWorld(1);
  EXPECT_TRUE(ShowsSquareAt(4, 3)) << "the copy goes on playing, with its own bones";

  FreeEntity(copied_fourth);
  UpdateWorld(1);
  EXPECT_TRUE(ShowsSquareAt(4, 3)) << "the vertices of a freed bone stay where they were";
}

TEST_F(Skinning, AMeshCanBeCopiedBelowItsOwnBone) {
  Mesh* mesh = SkinnedSquare();
  Mesh* copy = CopyEntity(mesh, GetChild(mesh, 1));
  PositionEntity(GetChild(copy, 1), 4, 0, 0, kLocal);
  // The source still covers -1 to 1 and the copy 3 to 5, which together span -1 to 5.
  PoseByHand(copy);
  EXPECT_TRUE(Covers({-1, 5, -1, 1}));
}

TEST_F(Skinning, SurfacesMayGrowShrinkAndBeAddedAfterwards) {
  Mesh* mesh = SkinnedSquare();
  Surface* surface = GetSurface(mesh, 1);
  PositionEntity(GetChild(mesh, 1), 4, 0, 0, kLocal);
  PoseByHand(mesh);

  AddTriangle(surface, 0, 1, AddVertex(surface, 6, 1, 0, 0, 0, 0));
  EXPECT_TRUE(Covers({-1, 5.8f, -1, 1})) << "at rest until the next pose";
  UpdateWorld(1);
  EXPECT_TRUE(Covers({3, 6, -1, 1}));

  ClearSurface(surface, 1, 1);
  Surface* later = CreateSurface(mesh, nullptr);
  for (const float y : {-3.0f, 3.0f}) AddVertex(later, 0, y, 0, 0, 0, 0);
  // The second pair runs downwards so that the four corners go round the rectangle. These vertices
  // have no bones and stay where they are put.
  for (const float y : {3.0f, -3.0f}) AddVertex(later, 1, y, 0, 0, 0, 0);
  AddTriangle(later, 0, 1, 2);
  AddTriangle(later, 0, 2, 3);
  UpdateWorld(1);
  EXPECT_TRUE(Covers({0, 1, -3, 3}));
}

TEST_F(Skinning, PosingAllocatesNothing) {
  Mesh *skinned = SkinnedSquare(), *keyed = Square();
  const int sequence = AddAnimSeq(skinned, 10);
  SetAnimKey(skinned, 0, 1, 1, 1);
  SetAnimKey(skinned, 10, 1, 1, 1);
  AddAnimSeq(keyed, 10);
  Animate(skinned, 1, 0.7f, sequence, 5);
  Animate(keyed, 1, 0.7f, 0, 5);
  CopyEntity(skinned, nullptr);
  CopyEntity(keyed, nullptr);
  // One frame is drawn before counting, so that whatever is set up on first use is not held
  // against the updates.
  RenderWorld();
  EXPECT_EQ(AllocationsDuring([] { Update(30); }), 0u);
}

}  // namespace
