/*
 * Moves entities between parents with EntityParent and checks what is kept: the local values
 * without the global flag, the world matrix with it. Tests build small trees from placed pivots,
 * reparent one and read back positions, angles, scales and child order. A child below the moved
 * entity often serves as a witness, since its world position shows whether the whole subtree
 * followed.
 */
#include "support/placement.h"
#include "support/scene_fixture.h"

namespace {

using Reparenting = SceneTest;

TEST_F(Reparenting, WithoutGlobalKeepsTheLocalValuesAndJoinsAtTheEnd) {
  Entity* from = PlacedPivot(nullptr, {100, 0, 0});
  Entity* to = PlacedPivot(nullptr, {0, 10, 0}, {0, 90, 0}, {2, 2, 2});
  Entity* entity = PlacedPivot(from, {0, 0, 1});
  Entity* child = PlacedPivot(entity, {0, 0, 1});
  CreatePivot(to);

  EntityParent(entity, to, kLocal);
  EXPECT_EQ(CountChildren(from), 0);
  EXPECT_EQ(GetChild(to, 2), entity);
  EXPECT_EQ(GetParentEntity(entity), to);
  // The child is 2 along z in the space of `to`; doubled and yawed by 90 that is 4 along negative
  // x, raised by the parent's 10.
  EXPECT_TRUE(IsAt(child, -4, 10, 0));

  EntityParent(entity, nullptr, kLocal);
  EXPECT_EQ(GetParentEntity(entity), nullptr);
  // Entities without a parent are listed under null, where `from` and `to` come first.
  EXPECT_EQ(GetChild(GetParentEntity(to), 3), entity);
  EXPECT_TRUE(IsAt(child, 0, 0, 2));
}

TEST_F(Reparenting, WithGlobalKeepsTheWorldMatrixAndConversionsStayTrue) {
  Entity* const parents[] = {nullptr, PlacedPivot(nullptr, {1, 2, 3}, {10, 20, 30}, {2, 2, 2}),
                             PlacedPivot(nullptr, {-3, 0, 1}, {-50, 100, 5}, {1, 3, 0.5f}),  // shears
                             PlacedPivot(nullptr, {0, 4, 0}, {0, 45, 0}, {-1, 1, 1})};       // mirrors
  for (Entity* from : parents) {
    for (Entity* to : parents) {
      Entity* entity = PlacedPivot(from, {1, -2, 3}, {25, 35, 45}, {2, 3, 4});
      Entity* child = PlacedPivot(entity, {1, 2, 3});
      const auto matrix = WorldMatrixOf(entity);
      const auto child_at = PositionOf(child, kGlobal);

      EntityParent(entity, to, kGlobal);
      EXPECT_TRUE(AreNear(WorldMatrixOf(entity), matrix));
      EXPECT_TRUE(AreNear(PositionOf(child, kGlobal), child_at));
      // Converting a world point back uses the inverse of the new matrix, so this catches an
      // inverse that no longer matches it, also under shear and mirroring.
      TFormPoint(child_at[0], child_at[1], child_at[2], nullptr, entity);
      EXPECT_TRUE(AreNear(TFormed(), {1, 2, 3}));
    }
  }
}

TEST_F(Reparenting, WithGlobalLeavesTheScaleAScale) {
  for (float x_scale : {2.0f, -2.0f}) {
    Entity* entity = PlacedPivot(PlacedPivot(nullptr, {}, {}, {3, 3, 3}), {}, {10, 20, 30}, {x_scale, 4, 6});

    EntityParent(entity, PlacedPivot(nullptr, {}, {0, 90, 0}, {2, 2, 2}), kGlobal);
    // The world scale is 3 times the local one, and the new parent already supplies 2, so each
    // value is multiplied by 1.5. A negative x must stay in the scale and not turn into a
    // rotation.
    EXPECT_TRUE(AreNear(ScaleOf(entity, kLocal), {1.5f * x_scale, 6, 9}));
    EXPECT_TRUE(AreNear(AnglesOf(entity, kGlobal), {10, 20, 30}));

    RotateEntity(entity, 0, 0, 0, kGlobal);
    TFormVector(1, 1, 1, entity, nullptr);
    EXPECT_TRUE(AreNear(TFormed(), {3 * x_scale, 12, 18}));
  }
}

TEST_F(Reparenting, AFlattenedEntityKeepsItsRotationForWhenItGrowsAgain) {
  // With a y scale of 0 the world matrix has lost one axis, so the rotation cannot be read back
  // from it and has to be carried over.
  Entity* entity = PlacedPivot(nullptr, {1, 2, 3}, {10, 20, 30}, {2, 0, 2});

  EntityParent(entity, PlacedPivot(nullptr, {4, 5, 6}, {0, 90, 0}), kGlobal);
  EXPECT_TRUE(AreNear(ScaleOf(entity, kLocal), {2, 0, 2}));
  ScaleEntity(entity, 1, 1, 1, kLocal);
  EXPECT_TRUE(AreNear(WorldMatrixOf(entity), WorldMatrixOf(PlacedPivot(nullptr, {1, 2, 3}, {10, 20, 30}))));
}

TEST_F(Reparenting, OntoItselfOrADescendantDoesNothing) {
  Entity* top = CreatePivot(nullptr);
  Entity* entity = PlacedPivot(top, {1, 2, 3});
  Entity* child = PlacedPivot(entity, {1, 1, 1});
  CreatePivot(top);

  for (Entity* parent : {entity, child, CreatePivot(child)}) {
    for (int global : {kLocal, kGlobal}) EntityParent(entity, parent, global);
  }
  EXPECT_EQ(GetParentEntity(entity), top);
  // Still first, ahead of the sibling made later: a refused move does not send the entity to the
  // end of the list.
  EXPECT_EQ(GetChild(top, 1), entity);
  EXPECT_TRUE(IsAt(child, 2, 3, 4));
}

TEST_F(Reparenting, HandsOverOwnershipAndVisibility) {
  Entity* from = CreatePivot(nullptr);
  Entity* to = CreatePivot(nullptr);
  Entity* entity = CreatePivot(from);
  HideEntity(to);

  EntityParent(entity, to, kGlobal);
  FreeEntity(from);
  // Freeing the old parent must not take the entity with it.
  EXPECT_EQ(GetChild(to, 1), entity);
  EXPECT_TRUE(EntityHidden(entity));
}

}  // namespace
