/*
 * Finds out the order in which meshes are drawn by stacking cards and reading which colour ends up
 * at the centre. Many cards are blended at full alpha, so they replace what is behind them without
 * any mixing, and the last one drawn wins. Two tests peel a stack: they check the top card, free
 * it and check the next, which reveals the whole sequence. The later tests turn to depth writes
 * and to things whose geometry is not where their entity stands.
 */
#include <algorithm>
#include <numeric>
#include <random>

#include "support/stage_fixture.h"

namespace {

struct Rank {
  int order;
  bool blended;
  float distance;
};

class DrawOrderTest : public StageTest {
 protected:
  /// Covers what was drawn before it, blended or not.
  static Mesh* RankedCard(Pixel color, const Rank& rank) {
    Mesh* card = Card(color, rank.distance);
    EntityOrder(card, rank.order, 0);
    if (rank.blended) EntityFX(card, kFullBright | kAlwaysBlended, 0);
    return card;
  }
};

// Gives each card its own red. Numbers up to 49 fit in a byte, as 10 + 5 * 49 = 255.
Pixel Shade(std::size_t number) { return {static_cast<std::uint8_t>(10 + 5 * number), 0, 0}; }

TEST_F(DrawOrderTest, PositiveOrdersThenOpaqueThenFarToNearThenNegativeOrders) {
  // The distances work against the orders: the card drawn first is the nearest, at 2, and the last
  // is the farthest, at 40. The sequence only holds if orders other than 0 neither leave depth
  // behind nor are stopped by it.
  const Rank first_to_last[] = {{3, false, 2}, {2, true, 4}, {1, true, 3},    {0, false, 20},
                                {0, true, 10}, {0, true, 5}, {-1, false, 30}, {-2, true, 40}};
  std::vector<std::size_t> creation(std::size(first_to_last));
  std::iota(creation.begin(), creation.end(), 0);
  // The default seed gives the same shuffles in every run, so a failure can be repeated.
  std::mt19937 random;

  for (int round = 0; round < 12; ++round) {
    std::shuffle(creation.begin(), creation.end(), random);
    std::vector<Mesh*> cards(creation.size());
    // Cards are created in shuffled sequence but stored by rank, so the back of the vector is the
    // card expected on top.
    for (std::size_t i : creation) cards[i] = RankedCard(Shade(i), first_to_last[i]);
    for (; !cards.empty(); cards.pop_back()) {
      EXPECT_TRUE(IsColor(RenderCentre(), Shade(cards.size() - 1))) << testing::PrintToString(creation);
      FreeEntity(cards.back());
    }
  }
}

TEST_F(DrawOrderTest, ABlendedBackdropNeverCoversABlendedMesh) {
  RankedCard(kRed, {1, true, 2});
  RankedCard(kGreen, {0, true, 50});
  EXPECT_TRUE(IsColor(RenderCentre(), kGreen));
}

TEST_F(DrawOrderTest, TiesFollowTheOrderOfTheTree) {
  const struct {
    Rank rank;
    bool oldest_on_top;
  } cases[] = {{{1, false, 5}, true}, {{1, true, 5}, true},    {{0, false, 5}, true},
               {{0, true, 5}, false}, {{-1, false, 5}, false}, {{-1, true, 5}, false}};
  // Enough that a sort which is not stable shows it.
  constexpr std::size_t kCards = 40;
  for (const auto& c : cases) {
    std::vector<Mesh*> cards;
    for (std::size_t i = 0; i < kCards; ++i) cards.push_back(RankedCard(Shade(i), c.rank));
    for (std::size_t peeled = 0; peeled < kCards; ++peeled) {
      // The index climbs from 0 when the oldest card is on top and falls from 39 when the newest
      // is.
      const std::size_t top = c.oldest_on_top ? peeled : kCards - 1 - peeled;
      ASSERT_TRUE(IsColor(RenderCentre(), Shade(top))) << "case " << &c - cases;
      FreeEntity(cards[top]);
    }
  }
}

TEST_F(DrawOrderTest, AChildComesAfterItsParentAndBeforeTheParentsNextSibling) {
  const Rank overlay{-1, false, 5};
  Mesh* parent = RankedCard(kRed, overlay);
  Mesh* sibling = RankedCard(kGreen, overlay);
  // Blue is created last but moves in the tree to a place between red and green, so green still
  // covers it.
  EntityParent(RankedCard(kBlue, overlay), parent, 1);
  EXPECT_TRUE(IsColor(RenderCentre(), kGreen));
  HideEntity(sibling);
  EXPECT_TRUE(IsColor(RenderCentre(), kBlue));
}

TEST_F(DrawOrderTest, OpaqueMeshesHideWhatIsBehindThem) {
  Card(kRed, 9);
  Card(kGreen, 3);
  Card(kBlue, 6);
  // Yellow is drawn after the opaque cards, but at 4 it fails the depth test against green at 3.
  RankedCard(kYellow, {0, true, 4});
  EXPECT_TRUE(IsColor(RenderCentre(), kGreen));
}

TEST_F(DrawOrderTest, EachCameraSortsByItsOwnDistances) {
  for (const auto& [color, distance] : {std::pair{kRed, 4.0f}, {kGreen, 6.0f}}) {
    // The opposite camera sees the cards from behind, so they need both sides. From z = 10, green
    // is 4 away and red 6, the reverse of the first camera.
    EntityFX(Card(color, distance), kFullBright | kAlwaysBlended | kTwoSided, 0);
  }
  Camera* opposite = CreateCamera(nullptr);
  PositionEntity(opposite, 0, 0, 10, 0);
  RotateEntity(opposite, 0, 180, 0, 0);
  CameraViewport(opposite, kWidth / 2, 0, kWidth / 2, kHeight);
  EXPECT_TRUE(HasQuarters(Render(), {kRed, kGreen, kRed, kGreen}));
}

TEST_F(DrawOrderTest, SurfacesAfterABlendedOneWriteNoDepthEither) {
  Mesh* stack = CreateMesh(nullptr);
  EntityFX(stack, kFullBright, 0);
  const auto add_sheet = [&](float red, float green, float distance, int fx) {
    Mesh* sheet = CreateQuad(nullptr);
    Brush* brush = CreateBrush(red, green, 0);
    BrushFX(brush, fx);
    PaintMesh(sheet, brush);
    PositionMesh(sheet, 0, 0, distance);
    // The stack takes over the sheet's geometry and brush here, which is why both can be freed
    // right after.
    AddMesh(sheet, stack);
    FreeBrush(brush);
    FreeEntity(sheet);
  };
  add_sheet(1, 0, 6, 0);
  add_sheet(0, 0, 7, kAlwaysBlended);
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));

  // Green at 4 is nearer than yellow at 5, yet yellow covers it. Both come after the blended
  // sheet, so green leaves no depth that could stop yellow.
  add_sheet(0, 1, 4, 0);
  add_sheet(1, 1, 5, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kYellow));
}

/// Red and see-through, drawn 5 ahead of the camera at the origin, though the entity may stand elsewhere.
struct AwayFromItsPlace {
  const char* name;
  Entity* (*make)();
  Pixel before_blue_wall, behind_green_glass;
};

Entity* RedFluidAtTheEye() {
  Fluid* fluid = CreateFluid();
  Glowing(fluid, kRed);
  EntityAlpha(fluid, 0.5f, 0);
  PositionEntity(CreateBlob(fluid, 2, nullptr), 0, 0, 5, 0);
  return fluid;
}

// The mode and blend are template parameters so that each variant is a plain function that fits
// the make pointer. Without a blend mode the sprite gets alpha 0.5, so that it still mixes with
// what is behind it.
template <int kRenderMode, int kBlend>
Entity* RedSpriteInABatch() {
  Sprite* sprite = CreateSprite(nullptr);
  PositionEntity(sprite, 0, 0, 5, 0);
  SpriteRenderMode(sprite, kRenderMode);
  EntityColor(sprite, 1, 0, 0, 0);
  if (kBlend) EntityBlend(sprite, kBlend, 0);
  EntityAlpha(sprite, kBlend ? 1 : 0.5f, 0);
  return sprite;
}

const AwayFromItsPlace kAwayFromTheirPlaces[] = {
    {"fluid", RedFluidAtTheEye, {128, 0, 128}, {64, 128, 0}},
    {"sprite batch", RedSpriteInABatch<kBatched, 0>, {128, 0, 128}, {64, 128, 0}},
    {"particle batch", RedSpriteInABatch<kPoints, 3>, {255, 0, 255}, {128, 128, 0}},
};

TEST_F(DrawOrderTest, WhatIsDrawnAwayFromItsPlaceIsSortedByWhereItIsDrawn) {
  for (const AwayFromItsPlace& thing : kAwayFromTheirPlaces) {
    // Both creation orders are tried, so a tie broken by the tree cannot give the right picture by
    // luck.
    for (const bool thing_first : {true, false}) {
      SCOPED_TRACE(std::string(thing.name) + (thing_first ? ", made first" : ", made last"));
      Entity* made_first = thing_first ? thing.make() : Card(kBlue, 10);
      Entity* made_last = thing_first ? Card(kBlue, 10) : thing.make();
      EXPECT_TRUE(IsColor(RenderCentre(), thing.before_blue_wall));
      FreeEntity(thing_first ? made_last : made_first);

      Mesh* glass = Card(kGreen, 3);
      EntityAlpha(glass, 0.5f, 0);
      // Half green over half red gives {64, 128, 0}. Sorting by the entity at the origin would
      // draw the fluid after the glass and give {128, 64, 0}.
      EXPECT_TRUE(IsColor(RenderCentre(), thing.behind_green_glass));
      FreeEntity(glass);
      FreeEntity(thing_first ? made_first : made_last);
    }
  }
}

TEST_F(DrawOrderTest, ABlendedMeshWhereTheCameraIsStaysBlended) {
  for (const bool wall_first : {true, false}) {
    Mesh* wall = wall_first ? Card(kBlue, 10) : nullptr;
    Mesh* quad = Glowing(CreateQuad(nullptr), kRed);
    EntityAlpha(quad, 0.5f, 0);
    PositionMesh(quad, 0, 0, 5);
    if (!wall_first) wall = Card(kBlue, 10);
    EXPECT_TRUE(IsColor(RenderCentre(), {128, 0, 128})) << wall_first;
    FreeEntity(wall);
    FreeEntity(quad);
  }
}

TEST_F(DrawOrderTest, ACameraClearsTheDepthAlsoAfterOneThatEndedBlended) {
  Card(kRed, 2);
  RankedCard(kGreen, {0, true, 50});
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));

  Camera* past_the_red_card = CreateCamera(nullptr);
  // OpenGL clears depth only while depth writes are on, and the first camera ended on a blended
  // card. If red's depth at 2 survived, green, now 47 away, would fail the test.
  PositionEntity(past_the_red_card, 0, 0, 3, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kGreen));
}

}  // namespace
