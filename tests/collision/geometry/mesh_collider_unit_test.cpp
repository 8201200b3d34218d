/*
 * Compares the tree of MeshCollider with a plain search that tries every triangle in turn. Where
 * hits tie, the result depends on the order of the triangles, so InTreeOrder rebuilds the order
 * that the tree is expected to have and TryEveryTriangle goes through it. Steps supplies meshes
 * with many such ties. The remaining tests cover broken input, allocations during a rebuild and a
 * sweep, and meshes that intersect each other.
 */
#include "collision/geometry/mesh_collider.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "support/allocation_count.h"
#include "support/vector_checks.h"

namespace veltrim {
namespace {

using Triangles = std::vector<MeshCollider::Triangle>;

/// Cells of size 1 facing up, on a few whole heights so that centres and hit times often tie.
MeshInfo Steps(int width, int depth) {
  MeshInfo info;
  // The integer divisions make plateaus three wide and two deep with heights 0, 1 and 2: x = 7, z
  // = 3 gives (2 + 1) % 3 = 0.
  const auto at = [](int x, int z) { return Vector{float(x), float((x / 3 + z / 2) % 3), float(z)}; };
  for (int cell = 0; cell < width * depth; ++cell) {
    const int x = cell % width, z = cell / width;
    // Both triangles of a cell share its index, and the surface number tells them apart. It starts
    // at 1, because 0 stands for no hit.
    info.AddTriangle(at(x, z), at(x, z + 1), at(x + 1, z), 1, cell);
    info.AddTriangle(at(x + 1, z + 1), at(x + 1, z), at(x, z + 1), 2, cell);
  }
  return info;
}

Box BoxOf(const MeshInfo& info, const MeshCollider::Triangle& t) {
  return Box::Around(info.verts[t.corners[0]], info.verts[t.corners[1]], info.verts[t.corners[2]]);
}

// Sorts by centre along the longest side of the common box, then does the same to each half, down
// to groups of 16 or fewer. An odd count leaves the larger half last: 17 becomes 8 and 9.
void SortAtEveryHalving(const MeshInfo& info, Triangles::iterator begin, Triangles::iterator end) {
  if (end - begin <= 16) return;
  Box box;
  std::for_each(begin, end, [&](const auto& t) { box.Grow(BoxOf(info, t)); });
  const Vector size = box.Size();
  // Equal sides go to y first, then to z.
  const int axis = size.y >= size.x && size.y >= size.z ? 1 : size.z >= size.x ? 2 : 0;
  const auto centre = [&](const auto& t) {
    return ((info.verts[t.corners[0]] + info.verts[t.corners[1]] + info.verts[t.corners[2]]) / 3)[axis];
  };
  // Equal centres have to keep the order of the level above, so an unstable sort would not do.
  std::stable_sort(begin, end, [&](const auto& a, const auto& b) { return centre(a) < centre(b); });
  SortAtEveryHalving(info, begin, begin + (end - begin) / 2);
  SortAtEveryHalving(info, begin + (end - begin) / 2, end);
}

Triangles InTreeOrder(const MeshInfo& info) {
  Triangles order = info.tris;
  SortAtEveryHalving(info, order.begin(), order.end());
  return order;
}

Collision TryEveryTriangle(const MeshInfo& info, const Triangles& order, const Line& line, float radius,
                           const Transform& placement) {
  // The boxes are compared in the mesh's own space, so the sweep's box is taken back there, while
  // the triangles themselves are tested in world space.
  const Box region = placement.Inverse() * Box::Around(line.origin, line.At(1)).Widened(radius);
  Collision col;
  for (const auto& t : order) {
    const auto corner = [&](int i) { return placement * info.verts[t.corners[i]]; };
    // One Collision goes through the whole loop, so a triangle replaces an earlier hit only if
    // triangleCollide accepts it against the time found so far.
    if (BoxOf(info, t).Overlaps(region) &&
        col.triangleCollide(line, radius, corner(0), corner(1), corner(2))) {
      col.surface = t.surface;
      col.index = t.index;
    }
  }
  return col;
}

TEST(MeshCollider, FindsWhatTryingEveryTriangleFinds) {
  const MeshInfo info = Steps(20, 17);
  const MeshCollider tree(info);
  const Triangles order = InTreeOrder(info);
  // Uneven scale and shear, so that a radius in world space is no sphere in the mesh's space.
  const Transform skewed{{{1.2f, 0.9f, 0}, {-0.3f, 0.4f, 0.1f}, {0.2f, 0, 3}}, {40, -7, 3}};
  std::mt19937 random(2);
  const auto between = [&](float low, float high) {
    // The remainder is used rather than a standard distribution, whose numbers may differ between
    // libraries. `high` itself is not reached.
    return low + (high - low) * float(random() % 10007) / 10007;
  };
  int hits = 0;
  for (int i = 0; i < 4000; ++i) {
    const Transform placement = i % 2 ? skewed : Transform{};
    const Vector from = placement * Vector{between(-5, 25), between(0, 6), between(-5, 22)};
    const Vector to = placement * Vector{between(0, 20), between(-2, 2), between(0, 17)};
    // Every fifth sweep is cut to a tenth, and every third below is a ray without radius.
    const Line line{from, (to - from) * (i % 5 ? 1 : 0.1f)};
    const float radius = i % 3 ? between(0.1f, 1.5f) : 0;

    const Collision expected = TryEveryTriangle(info, order, line, radius, placement);
    Collision col;
    ASSERT_EQ(tree.collide(line, radius, placement, &col), expected.surface != 0) << i;
    ASSERT_NEAR(col.time, expected.time, 1e-5) << i;
    // When rounding makes the times differ, either triangle may have come first, so only exact
    // agreement is compared further.
    if (col.time != expected.time) continue;
    ASSERT_EQ(std::pair(col.surface, col.index), std::pair(expected.surface, expected.index)) << i;
    hits += col.surface != 0;
  }
  // Without this the test could pass on sweeps that hit nothing.
  EXPECT_GT(hits, 2000);
}

TEST(MeshCollider, EqualTimesGoToTheTriangleThatStableSortsPutLater) {
  std::mt19937 random(1);
  // Groups of 16 are not split, so 17, 33, 65 and 129 are the first counts to need one more
  // halving.
  for (const int count : {1, 5, 16, 17, 33, 65, 129, 500}) {
    MeshInfo info = Steps(count / 14 + 1, 7);
    // A copy, since the loop appends to info.tris and would invalidate its own iterators.
    const Triangles once = info.tris;
    for (const auto& t : once)
      info.tris.push_back({t.surface + 2, {t.corners[0], t.corners[1], t.corners[2]}, t.index});
    std::shuffle(info.tris.begin(), info.tris.end(), random);
    // Only drops triangles: there are 28 * (count / 14 + 1) of them, which is more than count.
    info.tris.resize(count);
    const MeshCollider tree(info);
    const Triangles order = InTreeOrder(info);

    // Several triangles meet at a vertex, and their doubles lie in the same place, so a ray down
    // through it gives ties.
    for (const Vector& vertex : info.verts) {
      const Line line{{vertex.x, 4, vertex.z}, {0, -8, 0}};
      const Collision expected = TryEveryTriangle(info, order, line, 0, {});
      Collision col;
      tree.collide(line, 0, {}, &col);
      ASSERT_EQ(std::pair(col.surface, col.index), std::pair(expected.surface, expected.index)) << count;
    }
  }
}

TEST(MeshCollider, DegenerateInputSpoilsNothingElse) {
  const Line line{{0.2f, 5, 0.2f}, {0, -10, 0}};
  Collision col;
  EXPECT_FALSE(MeshCollider(MeshInfo{}).collide(line, 1, {}, &col));

  MeshInfo info = Steps(9, 9);
  // The placement flattens y to nothing and so has no inverse.
  EXPECT_FALSE(MeshCollider(info).collide(line, 1, {{{1, 0, 0}, {}, {0, 0, 1}}, {}}, &col));

  // The first 30 vertices stay whole. The ray meets the first cell at height 0, so the time is
  // exactly 5 / 10.
  for (std::size_t i = 30; i < info.verts.size(); i += 7) info.verts[i].x = i % 2 ? NAN : INFINITY;
  EXPECT_TRUE(MeshCollider(info).collide(line, 0, {}, &col));
  EXPECT_EQ(col.time, 0.5f);
}

TEST(MeshCollider, RebuildsAndSweepsWithoutAllocating) {
  const MeshInfo large = Steps(16, 16), small = Steps(12, 12);
  MeshCollider tree;
  // The larger mesh makes the storage grow before the count begins.
  tree.Rebuild(large);
  EXPECT_EQ(AllocationsDuring([&] {
              tree.Rebuild(small);
              Collision col;
              // At x = 15 with radius 1 the sweep is beyond the small mesh, which ends at 12, but
              // over the large one. A hit would come from triangles left behind.
              EXPECT_FALSE(tree.collide({{15, 9, 15}, {0, -20, 0}}, 1, {}, &col));
              EXPECT_TRUE(tree.collide({{5, 9, 5}, {0, -20, 0}}, 1, {}, &col));
            }),
            0u);
}

TEST(MeshCollider, IntersectsWhereEdgesPierce) {
  const MeshCollider tree(Steps(8, 8));
  const MMatrix upright{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
  EXPECT_TRUE(tree.intersects(tree, {upright, {4.3f, -3.1f, 0.2f}}));
  // A height field raised straight up does not meet itself.
  EXPECT_FALSE(tree.intersects(tree, {{}, {0, 0.5f, 0}}));
}

}  // namespace
}  // namespace veltrim
