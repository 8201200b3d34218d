#include "terrain/volume/marching_cubes.h"

#include "terrain/volume/marching_cubes_tables.h"

namespace veltrim {
namespace {

constexpr int kEdges = 12;

// The corners and the edges of the tables, in the numbers of Box::Corner.
constexpr int kTableCorners[8] = {6, 7, 3, 2, 4, 5, 1, 0};
constexpr int kEdgeEnds[kEdges][2] = {{6, 7}, {7, 3}, {3, 2}, {2, 6}, {4, 5}, {5, 1},
                                      {1, 0}, {0, 4}, {4, 6}, {5, 7}, {1, 3}, {0, 2}};

float Crossing(float from, float to, float threshold) { return (threshold - from) / (to - from); }

/// In GL space, from a point of command space. A host's function is asked at -x, +x, -y, +y, +z and -z of
/// the point, in that order.
Vector Downhill(const Field& field, const Vector& point) {
  const auto drop = [&](const Vector& step) {
    const float behind = field.At(point - step);
    return behind - field.At(point + step);
  };
  return {drop({1, 0, 0}), drop({0, 1, 0}), drop({0, 0, -1})};
}

IsoVertex VertexOnEdge(const Isosurface& surface, const Box& cube, const CornerValues& values, int edge) {
  const auto [from, to] = kEdgeEnds[edge];
  const Line line{cube.Corner(from), cube.Corner(to) - cube.Corner(from)};
  const Vector point = line.At(Crossing(values[from], values[to], surface.threshold));
  return {point.FlipZ(), surface.flat_normals ? Vector{} : Downhill(surface.field, point)};
}

/// For a contour that crosses the opposite edges a-b and c-d: extrapolates from the side nearer to it.
float MiddleOfStripe(float a, float b, float c, float d, float threshold) {
  const float sum = Crossing(a, b, threshold) + Crossing(c, d, threshold);
  const float side = sum < 1 ? (a + c) / 2 : (b + d) / 2;
  const float gap = sum < 1 ? sum : 2 - sum;
  // A contour that runs along the side itself says nothing about the slope.
  return gap > 0 ? side + (threshold - side) / gap : (a + b + c + d) / 4;
}

}  // namespace

void MarchingCube(const Isosurface& surface, const Box& cube, const CornerValues& values,
                  std::vector<IsoVertex>& vertices) {
  int index = 0;
  for (int corner = 0; corner < 8; ++corner)
    index |= (values[kTableCorners[corner]] < surface.threshold) << corner;

  IsoVertex on_edge[kEdges];
  for (int edge = 0; edge < kEdges; ++edge) {
    if (edgeTable[index] & 1 << edge) on_edge[edge] = VertexOnEdge(surface, cube, values, edge);
  }

  for (const std::int8_t* edges = triTable[index]; *edges >= 0; edges += 3) {
    IsoVertex a = on_edge[edges[0]], b = on_edge[edges[1]], c = on_edge[edges[2]];
    if (surface.flat_normals)
      a.normal = b.normal = c.normal = (b.position - a.position).Cross(c.position - b.position);
    vertices.insert(vertices.end(), {a, b, c});
  }
}

float MiddlePoint(float a, float b, float c, float d, float threshold) {
  constexpr int kA = 1, kB = 2, kC = 4, kD = 8;
  const int below = kA * (a < threshold) | kB * (b < threshold) | kC * (c < threshold) | kD * (d < threshold);
  switch (below) {
    // A contour that cuts off a corner lies in the plane through that corner and its two neighbours, and the
    // centre is halfway between those.
    case kA:
    case kD:
    case kA | kD:
    case kB | kC | kD:
    case kA | kB | kC: return (b + c) / 2;
    case kB:
    case kC:
    case kB | kC:
    case kA | kC | kD:
    case kA | kB | kD: return (a + d) / 2;
    case kA | kC:
    case kB | kD: return MiddleOfStripe(a, b, c, d, threshold);
    case kA | kB:
    case kC | kD: return MiddleOfStripe(a, c, b, d, threshold);
    default: return (a + b + c + d) / 4;
  }
}

}  // namespace veltrim
