#include "mesh/effects/edge_neighbours.h"

#include <algorithm>
#include <tuple>

namespace veltrim {
namespace {

using Neighbours = std::vector<std::array<int, 3>>;

/// Exact, unlike Vector's own order.
bool Precedes(const Vector& a, const Vector& b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); }

struct Edge {
  bool Coincides(const Edge& other) const { return low == other.low && high == other.high; }
  bool operator<(const Edge& other) const {
    if (low != other.low) return Precedes(low, other.low);
    if (high != other.high) return Precedes(high, other.high);
    return std::tie(triangle, side) < std::tie(other.triangle, other.side);
  }

  Vector low, high;
  int triangle;
  short side;
  bool descends;  ///< Runs from `high` to `low`.
};

std::vector<Edge> SortedEdges(const std::vector<std::array<Vector, 3>>& triangles) {
  std::vector<Edge> edges;
  edges.reserve(3 * triangles.size());
  for (int triangle = 0; triangle < static_cast<int>(triangles.size()); ++triangle) {
    for (short side = 0; side < 3; ++side) {
      const Vector &from = triangles[triangle][side], &to = triangles[triangle][(side + 1) % 3];
      // A NaN equals nothing, and would upset the sort.
      if (from != from || to != to) continue;
      const bool descends = Precedes(to, from);
      edges.push_back({descends ? to : from, descends ? from : to, triangle, side, descends});
    }
  }
  std::sort(edges.begin(), edges.end());
  return edges;
}

/// Pairs off edges that all coincide, and are in the order of their triangles.
void Join(const Edge* first, const Edge* end, Neighbours& neighbours) {
  const auto across = [&](const Edge& edge) -> int& { return neighbours[edge.triangle][edge.side]; };
  const bool has_direction = first->low != first->high;
  // What one edge has passed over is of no use to a later one of its direction, so no search starts again.
  const Edge* candidates[2] = {first, first};
  for (const Edge* edge = first; edge != end; ++edge) {
    if (across(*edge) != kOpenEdge) continue;
    const Edge*& partner = candidates[edge->descends];
    partner = std::find_if(partner, end, [&](const Edge& other) {
      const bool opposes = !has_direction || other.descends != edge->descends;
      return opposes && other.triangle > edge->triangle && across(other) == kOpenEdge;
    });
    if (partner == end) continue;
    across(*edge) = partner->triangle;
    across(*partner) = edge->triangle;
  }
}

}  // namespace

Neighbours FindEdgeNeighbours(const std::vector<std::array<Vector, 3>>& triangles) {
  Neighbours neighbours(triangles.size(), {kOpenEdge, kOpenEdge, kOpenEdge});
  const std::vector<Edge> edges = SortedEdges(triangles);
  const Edge* const end = edges.data() + edges.size();
  for (const Edge* first = edges.data(); first != end;) {
    const Edge* next = std::find_if_not(first, end, [&](const Edge& edge) { return edge.Coincides(*first); });
    Join(first, next, neighbours);
    first = next;
  }
  return neighbours;
}

}  // namespace veltrim
