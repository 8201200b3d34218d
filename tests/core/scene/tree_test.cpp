/*
 * Checks the entity tree: who is whose parent, how children are numbered and found, and what
 * hiding, copying and freeing do to a subtree. Top-level entities hang from a root that is reached
 * by asking a pivot for its parent, which is why several tests create a pivot first. Named and
 * ChildrenOf build and read back small trees, so that whole child lists, order included, can be
 * compared at once. Some tests also render, to show that the picture agrees with the tree.
 */
#include <string>
#include <vector>

#include "support/placement.h"
#include "support/scene_fixture.h"

namespace {

using EntityTree = SceneTest;
using Entities = std::vector<Entity*>;

Entity* Named(const char* name, Entity* parent) {
  Entity* entity = CreatePivot(parent);
  NameEntity(entity, name);
  return entity;
}

Entities ChildrenOf(Entity* parent) {
  Entities children;
  // Children are numbered from 1, so the count itself is a valid index.
  for (int i = 1; i <= CountChildren(parent); ++i) children.push_back(GetChild(parent, i));
  return children;
}

TEST_F(EntityTree, TopLevelEntitiesHangFromTheRootButOnlyPivotsSaySo) {
  Entity* pivot = CreatePivot(nullptr);
  const Entities others{CreateCamera(nullptr), CreateLight(1, nullptr), CreateMesh(nullptr)};
  Entity* root = GetParentEntity(pivot);

  ASSERT_NE(root, nullptr);
  EXPECT_EQ(GetParentEntity(root), nullptr);
  EXPECT_STREQ(EntityClass(root), "");
  EXPECT_EQ(ChildrenOf(root), (Entities{pivot, others[0], others[1], others[2]}));
  // Other kinds are listed among the root's children yet report no parent, so a null parent does
  // not mean that an entity is outside the tree.
  for (Entity* other : others) EXPECT_EQ(GetParentEntity(other), nullptr);
}

TEST_F(EntityTree, EveryKindStartsAtItsParentAndKeepsItsClassInACopy) {
  Entity* parent = PlacedPivot(nullptr, {1, 2, 3}, {10, 20, 30}, {2, 3, 4});
  const std::pair<Entity*, const char*> kinds[] = {{CreatePivot(parent), "Pivot"},
                                                   {CreateCamera(parent), "Camera"},
                                                   {CreateLight(1, parent), "Light"},
                                                   {CreateMesh(parent), "Mesh"}};
  for (const auto& [entity, class_name] : kinds) {
    SCOPED_TRACE(class_name);
    EXPECT_EQ(GetParentEntity(entity), parent);
    EXPECT_TRUE(AreNear(WorldMatrixOf(entity), WorldMatrixOf(parent)));
    EXPECT_STREQ(EntityName(entity), "");
    EXPECT_STREQ(EntityClass(entity), class_name);
    EXPECT_STREQ(EntityClass(CopyEntity(entity, nullptr)), class_name);
  }
}

TEST_F(EntityTree, ChildrenAreNumberedFromOneHoweverTheyAreAskedFor) {
  Entity* parent = CreatePivot(nullptr);
  Entities children;
  for (int i = 0; i < 6; ++i) children.push_back(CreatePivot(parent));

  // The order mixes steps forward and back, jumps and a repeat, so a lookup that wrongly builds on
  // the previous one is caught.
  for (int index : {4, 5, 2, 6, 6, 1, 3, 2}) EXPECT_EQ(GetChild(parent, index), children[index - 1]);
  for (int index : {0, -1, 7}) EXPECT_EQ(GetChild(parent, index), nullptr);
}

TEST_F(EntityTree, ChildNumbersCloseUpWhenOneLeavesInTheMiddleOfAWalk) {
  for (int leaver = 0; leaver < 5; ++leaver) {
    Entity* parent = CreatePivot(nullptr);
    Entities children;
    for (int i = 0; i < 5; ++i) children.push_back(CreatePivot(parent));
    // The result is dropped on purpose: the call leaves a walk standing at the third child, so the
    // leaver can be before, at or after that place.
    GetChild(parent, 3);

    FreeEntity(children[leaver]);
    children.erase(children.begin() + leaver);
    children.push_back(CreatePivot(parent));
    // When leaver is 0, 1 or 2, the old fourth child becomes number 3; when it is 3 or 4, number 3
    // stays the same child.
    EXPECT_EQ(GetChild(parent, 3), children[2]) << leaver;
    EXPECT_EQ(ChildrenOf(parent), children) << leaver;
  }
}

TEST_F(EntityTree, FindChildSearchesASubtreeBeforeTheNextSibling) {
  Entity* top = Named("x", nullptr);
  Entity* first = Named("first", top);
  Entity* deep = Named("x", first);
  Entity* unnamed = CreatePivot(Named("x", top));

  // The entity searched from has this name too but is not a candidate, and the deep match wins
  // over the second child because the first child's subtree is searched before it.
  EXPECT_EQ(FindChild(top, "x"), deep);
  EXPECT_EQ(FindChild(top, ""), unnamed);
  // Names match only in full and with the same case.
  for (const char* miss : {"X", "firs", "first "}) EXPECT_EQ(FindChild(top, miss), nullptr) << miss;
}

TEST_F(EntityTree, ANameIsCopiedEvenFromItself) {
  std::string buffer = "a name too long for any string to hold inline";
  Entity* entity = Named(buffer.c_str(), nullptr);
  // Overwrites the characters in place, so a name kept as a pointer to the caller's buffer would
  // now read as question marks.
  buffer.assign(buffer.size(), '?');

  // The new name lies inside the entity's present one, so releasing or overwriting the old text
  // before copying would damage the source.
  NameEntity(entity, EntityName(entity) + 2);
  EXPECT_STREQ(EntityName(entity), "name too long for any string to hold inline");
}

TEST_F(EntityTree, HidingReachesDescendantsWithoutChangingTheirOwnFlag) {
  Entity* top = CreatePivot(nullptr);
  Entity* middle = CreatePivot(top);
  Entity* leaf = CreatePivot(middle);
  const auto hidden = [&] {
    return std::vector{EntityHidden(top), EntityHidden(middle), EntityHidden(leaf)};
  };

  HideEntity(top);
  ShowEntity(leaf);
  // EntityHidden takes the ancestors into account, so the leaf still counts as hidden after its
  // own ShowEntity.
  EXPECT_EQ(hidden(), (std::vector{1, 1, 1}));
  HideEntity(leaf);
  ShowEntity(top);
  // Showing the top reveals the middle, but the leaf stays hidden by its own flag.
  EXPECT_EQ(hidden(), (std::vector{0, 0, 1}));
}

TEST_F(EntityTree, FreeingTakesTheWholeSubtreeOutOfTheWorld) {
  Entity* keeper = CreatePivot(nullptr);
  CameraClsColor(CreateCamera(keeper), 0, 1, 0);
  Entity* doomed = CreatePivot(nullptr);
  CameraClsColor(CreateCamera(CreatePivot(doomed)), 1, 0, 0);
  // The doomed camera was created later and its clear colour covers the keeper's, so red turning
  // to green below shows that it no longer draws.
  ASSERT_TRUE(IsColor(RenderCentre(), kRed));

  FreeEntity(doomed);
  EXPECT_EQ(ChildrenOf(GetParentEntity(keeper)), Entities{keeper});
  EXPECT_TRUE(IsColor(RenderCentre(), kGreen));
}

TEST_F(EntityTree, TheRootCannotBeFreedOrGivenAParent) {
  Entity* pivot = CreatePivot(nullptr);
  Entity* camera = CreateCamera(nullptr);
  Entity* root = GetParentEntity(pivot);

  FreeEntity(root);
  // Tries a child, another child, the root itself and no parent; accepting one of the first three
  // would close the tree into a loop.
  for (Entity* parent : Entities{pivot, camera, root, nullptr}) EntityParent(root, parent, kGlobal);
  EXPECT_EQ(GetParentEntity(root), nullptr);
  EXPECT_EQ(ChildrenOf(root), (Entities{pivot, camera}));
}

TEST_F(EntityTree, ACopyTakesTheSubtreeAndIsIndependentOfItsSource) {
  Entity* source = PlacedPivot(nullptr, {1, 2, 3}, {10, 20, 30}, {2, 3, 4});
  NameEntity(source, "source");
  PositionEntity(Named("leaf", Named("first", source)), 1, 1, 1, kLocal);
  HideEntity(Named("second", source));
  HideEntity(source);
  const auto leaf_matrix = WorldMatrixOf(FindChild(source, "leaf"));

  Entity* copy = CopyEntity(source, nullptr);
  EXPECT_EQ(GetParentEntity(copy), GetParentEntity(source));
  // The source goes before the checks, so anything the copy still shared with it would be lost.
  FreeEntity(source);

  EXPECT_STREQ(EntityName(copy), "source");
  EXPECT_TRUE(AreNear(PositionOf(copy, kLocal), {1, 2, 3}));
  EXPECT_TRUE(AreNear(AnglesOf(copy, kLocal), {10, 20, 30}));
  EXPECT_TRUE(AreNear(ScaleOf(copy, kLocal), {2, 3, 4}));
  ASSERT_EQ(ChildrenOf(copy), (Entities{FindChild(copy, "first"), FindChild(copy, "second")}));
  // The source and its second child were both hidden, and a hidden ancestor would count, so this
  // shows that neither flag was copied.
  EXPECT_FALSE(EntityHidden(GetChild(copy, 2)));
  EXPECT_TRUE(AreNear(WorldMatrixOf(FindChild(copy, "leaf")), leaf_matrix));
}

TEST_F(EntityTree, AFreshCopyBuildsOnItsSourcesWorldMatrixUntilItIsMoved) {
  Entity* source = PlacedPivot(PlacedPivot(nullptr, {100, 0, 0}), {1, 0, 0});
  PlacedPivot(source, {0, 0, 1});

  Entity* copy = CopyEntity(source, PlacedPivot(nullptr, {0, 10, 0}));
  // The copy's new parent is applied on top of the source's world position (101, 0, 0), while the
  // copied child still stands where the source's child does, without the 10 in y.
  EXPECT_TRUE(IsAt(copy, 101, 10, 0));
  EXPECT_TRUE(IsAt(GetChild(copy, 1), 101, 0, 1));

  // Even a turn by nothing counts as a move: the placement is worked out again from local values,
  // so the source's old parent and its 100 in x drop out.
  TurnEntity(copy, 0, 0, 0, kLocal);
  EXPECT_TRUE(IsAt(copy, 1, 10, 0));
  EXPECT_TRUE(IsAt(GetChild(copy, 1), 1, 10, 1));
}

TEST_F(EntityTree, CopyingIntoItsOwnSubtreeMakesOneCopy) {
  Entity* source = CreatePivot(nullptr);
  Entity* child = CreatePivot(source);

  Entity* copy = CopyEntity(source, child);
  EXPECT_EQ(ChildrenOf(child), Entities{copy});
  ASSERT_EQ(CountChildren(copy), 1);
  // The copied child must be empty. Had the walk followed the new copy, which hangs below the
  // source, it would have kept finding more to copy.
  EXPECT_EQ(CountChildren(GetChild(copy, 1)), 0);
}

TEST_F(EntityTree, ChainsOfAnyDepthAreWalkedWithoutRunningOutOfStack) {
  // Far deeper than any walk that takes stack for each level could go.
  constexpr int kDepth = 200000;
  Entity* top = CreatePivot(nullptr);
  Entity* deepest = top;
  // Each level adds 1 in x, and floats hold whole numbers of this size exactly, so the positions
  // below can be compared without drift.
  for (int level = 0; level < kDepth; ++level) deepest = PlacedPivot(deepest, {1, 0, 0});
  Entity* cube = Glowing(CreateCube(deepest), kRed);
  NameEntity(cube, "bottom");
  PositionEntity(CreateCamera(nullptr), kDepth, 0, -5, kLocal);

  TFormPoint(kDepth, 1, 2, nullptr, cube);
  EXPECT_TRUE(AreNear({TFormedX(), TFormedY(), TFormedZ()}, {0, 1, 2}));
  EXPECT_EQ(FindChild(top, "bottom"), cube);
  Entity* copy = CopyEntity(top, nullptr);
  Entity* copied_cube = FindChild(copy, "bottom");
  ASSERT_NE(copied_cube, nullptr);
  EXPECT_NE(copied_cube, cube);
  EXPECT_TRUE(IsAt(copied_cube, kDepth, 0, 0));
  // Lifts the copied cube out of the camera's centre, so from here on the colour there depends on
  // the original cube alone.
  TranslateEntity(copy, 0, 10, 0, kLocal);
  EXPECT_TRUE(IsAt(copied_cube, kDepth, 10, 0));

  EXPECT_TRUE(IsColor(RenderCentre(), kRed));
  HideEntity(top);
  EXPECT_EQ(EntityHidden(cube), 1);
  EXPECT_TRUE(IsColor(RenderCentre(), kBlack));
  ShowEntity(top);
  // Hangs the second chain below the end of the first, about doubling the depth. The world
  // position is kept, and freeing the top then has to take both chains.
  EntityParent(copy, cube, kGlobal);
  EXPECT_TRUE(IsAt(copied_cube, kDepth, 10, 0));
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));
  FreeEntity(top);
  EXPECT_TRUE(IsColor(RenderCentre(), kBlack));
}

}  // namespace
