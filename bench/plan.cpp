/*
 * Lists the workloads to run and the ratios the table prints from their times. `MakePlan` puts F
 * first, then `AddCosts` adds cases measured as multiples of F, and `AddGrowths` adds pairs of one
 * workload at two sizes, measured as the larger over the smaller. Ratios find their cases by name
 * alone, so two cases must not share a name. No scene is built here: a `Maker` builds one when it
 * is called.
 */
#include "plan.h"

#include "workloads/workloads.h"

namespace bench {
namespace {

// For the last field of a `Case`. Where it is left out the field stays false, and the case's
// allocations are not reported.
constexpr bool kSteady = true;
constexpr double kNoTarget = 0;

void AddCosts(Plan& plan) {
  // Adds the case and its ratio under one name, so that the two cannot come apart. A target of 1.5
  // lets a step take one and a half times as long as F.
  const auto add = [&](const char* title, double target, const Case& measured) {
    plan.cases.push_back(measured);
    plan.costs.push_back({title, measured.name, Plan::kUnit, target});
  };
  add("5,000 cubes in view, each with its own colour", 1.25,
      {"cubes", Cubes(5000, CubesAre::kStill), kSteady});
  add("the same, each turned every frame", 1.5, {"cubes_turned", Cubes(5000, CubesAre::kTurned), kSteady});
  add("the same, blended", 1.3, {"cubes_blended", Cubes(5000, CubesAre::kBlended), kSteady});
  add("50,000 cubes, 2% of them in view", 1.3,
      {"field", CubeField(50000, EachFrame::kNothingChanges), kSteady});
  // This case and the next create an entity in every step, so neither is marked steady.
  add("the same, one freed and one created every frame", kNoTarget,
      {"field_replaced", CubeField(50000, EachFrame::kOneIsReplaced)});
  add("the same, a new child for the oldest", 0.6,
      {"field_child", CubeField(50000, EachFrame::kFirstGetsAChild)});
  add("the same, a pivot moved between two in an early group", 0.6,
      {"field_reparented", CubeField(50000, EachFrame::kOnePivotChangesParent), kSteady});
  add("the same, one hidden or shown every frame", kNoTarget,
      {"field_hidden", CubeField(50000, EachFrame::kOneIsHidden), kSteady});
  add("the same, a vertex moved every frame", kNoTarget,
      {"field_reshaped", CubeField(50000, EachFrame::kOneIsReshaped), kSteady});
  add("10,000 textured sprites in render mode 2", 0.08, {"sprites", BatchedSprites(10000), kSteady});
  add("100 animated copies: 6 bones, 168 vertices, 220 frames", 0.3,
      {"animation", AnimatedCopies(100), kSteady});
  add("10,000 long slanted `LinePick`s at 30,000 triangles", 7, {"picks", LinePicks(10000, 30000)});
  add("making that mesh with `AddVertex` and `AddTriangle`", kNoTarget, {"modelling", Modelling(30000)});
  add("building that mesh's tree", 2.5, {"tree", TreeBuilding(30000)});
  add("one update of 500 spheres sliding on that mesh", 2, {"sliding", SlidingSpheres(500, 30000), kSteady});
  add("loading that animated model from a B3D file", 0.1, {"load_b3d", CharacterLoading()});
  add("loading an MD2 file of 342 vertices and 198 frames", 1, {"load_md2", Md2Loading(342, 198)});
  add("loading a 3DS file of 768 triangles", 0.15, {"load_3ds", ThreeDsLoading(24, 16)});
  add("creating, then freeing, 50,000 pivots", 3, {"pivots", PivotLives(50000)});
}

void AddGrowths(Plan& plan) {
  // `maker_for` turns a size into a `Maker`. Given "create", 5000 and 50000, this adds the cases
  // create_small and create_large, and a growth that divides the second time by the first.
  const auto add_sizes = [&](const char* title, double target, const std::string& name, int size, int larger,
                             auto maker_for) {
    plan.cases.push_back({name + "_small", maker_for(size)});
    plan.cases.push_back({name + "_large", maker_for(larger)});
    plan.growths.push_back({title, name + "_large", name + "_small", target});
  };
  const auto add = [&](const char* title, double target, const std::string& name, int size, auto maker_for) {
    add_sizes(title, target, name, size, 10 * size, maker_for);
  };
  // Ten times as much, and what it costs that the larger scene fits the caches less well.
  constexpr double kLinear = 15, kLean = 12;
  add("creating 50,000 cubes, against 5,000", kLean, "create", 5000, CubeCreation);
  add("drawing them", kLinear, "draw", 5000, [](int count) { return Cubes(count, CubesAre::kStill); });
  add("freeing them", kLean, "free", 5000, CubeFreeing);
  // Ten times the triangles may only double the time, which a pick that visited them all would
  // exceed.
  add("a pick at 30,000 triangles, against 3,000", 2, "pick", 3000,
      [](int triangles) { return LinePicks(10000, triangles); });
  add("loading them from a B3D file", kLinear, "b3d", 3000, B3dLoading);
  // The size here is a number of rows. By the 768 triangles given for 24 by 16 above, 100 by 15
  // makes 3,000 and 100 by 150 makes 30,000.
  add("loading them from a 3DS file", kLinear, "3ds", 15, [](int rows) { return ThreeDsLoading(100, rows); });
  add("loading them from an .x file", kLinear, "x", 15, [](int rows) { return XLoading(100, rows); });
  add("`CreateShadow` on them", kLinear, "shadow", 3000, ShadowCreation);
  add("`UpdateNormals` on them", kLinear, "normals", 3000, NormalSmoothing);
  // Sixty-four times the ground, of which a sweep meets only what lies near it. The larger terrain's level of
  // detail halves its triangles twice more, so its sweeps meet triangles a quarter the size.
  add_sizes("500 spheres walking on a terrain of 1024, against 128", kNoTarget, "walk", 128, 1024,
            [](int size) { return TerrainWalking(500, size); });
}

}  // namespace

Plan MakePlan() {
  Plan plan;
  // F is a case like the others because the ratios look up its time by name.
  plan.cases.push_back({Plan::kUnit, HandWrittenFrame()});
  AddCosts(plan);
  AddGrowths(plan);
  return plan;
}

}  // namespace bench
