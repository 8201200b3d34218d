/*
 * Checks FindEdgeNeighbours against a slow search through every pair of triangles, on random
 * triangles crowded onto seven points.
 */
#include "mesh/effects/edge_neighbours.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <random>

namespace veltrim {
namespace {

using Triangles = std::vector<std::array<Vector, 3>>;

std::vector<std::array<int, 3>> ComparingEveryPair(const Triangles& triangles) {
  const int count = static_cast<int>(triangles.size());
  std::vector<std::array<int, 3>> across(count, {kOpenEdge, kOpenEdge, kOpenEdge});
  for (int a = 0; a < count; ++a) {
    for (int b = a + 1; b < count; ++b) {
      for (int m = 0; m < 3; ++m) {
        for (int k = 0; k < 3; ++k) {
          // The first match in this loop order keeps the edge, so where several triangles share
          // one, the order of the loops decides the expected answer.
          if (across[a][k] != kOpenEdge || across[b][m] != kOpenEdge) continue;
          // Neighbours run along their shared edge in opposite directions.
          if (triangles[a][k] != triangles[b][(m + 1) % 3] || triangles[a][(k + 1) % 3] != triangles[b][m])
            continue;
          across[a][k] = b;
          across[b][m] = a;
        }
      }
    }
  }
  return across;
}

TEST(EdgeNeighbours, AgreeWithComparingEveryPairOnCrowdedAndDegenerateEdges) {
  // Few places make shared edges and repeated corners common. -0 equals 0, while NAN does not even
  // equal itself.
  const Vector places[] = {{0, 0, 0}, {-0.f, 0, 0}, {1e-7f, 0, 0}, {0, 1, 0},
                           {0, 1, 1}, {2, 0, 1},    {0, NAN, 0}};
  // The fixed seed makes a failure repeatable.
  std::mt19937 random(1);
  for (int count = 0; count < 200; ++count) {
    Triangles triangles(count);
    for (auto& triangle : triangles) {
      for (Vector& corner : triangle) corner = places[random() % std::size(places)];
    }
    ASSERT_EQ(FindEdgeNeighbours(triangles), ComparingEveryPair(triangles)) << count;
  }
}

}  // namespace
}  // namespace veltrim
