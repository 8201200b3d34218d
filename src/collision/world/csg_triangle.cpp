#include "collision/world/csg_triangle.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace veltrim::CSG {
namespace {

using Corner = CSGTriangle::Corner;

float dist(const Vector& a, const Vector& b) { return (a - b).Length(); }

/// Of c from the line through a and b.
float PointDistanceToLine(const Vector& a, const Vector& b, const Vector& c) {
  return (b - a).Cross(c - b).Length() / dist(a, b);
}

bool IsThick(const Vector& a, const Vector& b, const Vector& c) {
  return dist(a, b) >= kThinnest && dist(b, c) >= kThinnest && dist(c, a) >= kThinnest &&
         PointDistanceToLine(a, b, c) >= kThinnest;
}

Box ThickBounds(const Vector& a, const Vector& b, const Vector& c) {
  Box bounds = Box::Around(a, b, c);
  bounds.Grow(bounds.min_pt + Vector{kThinnest, kThinnest, kThinnest});
  return bounds;
}

/// Where the segment meets the cutter's plane, its ends included.
std::optional<Vector> ray_plane(const Vector& from, const Vector& to, const CSGTriangle& cutter) {
  constexpr float kParallel = 0.0001f;
  const Line edge{from, to - from};
  const float approach = cutter.normal.Dot(edge.dir);
  if (std::abs(approach) < kParallel) return std::nullopt;
  const float t = -(cutter.normal.Dot(from) + cutter.plane_d) / approach;
  return t >= 0 && t <= 1 ? std::optional(edge.At(t)) : std::nullopt;
}

bool ReachesPlane(const CSGTriangle& tri, const CSGTriangle& cutter) {
  const auto [a, b, c] = tri.Positions();
  return ray_plane(a, b, cutter) || ray_plane(b, c, cutter) || ray_plane(c, a, cutter);
}

Corner CornerBetween(const Corner& from, const Corner& to, const Vector& point) {
  const float before = dist(from.position, point), whole = before + dist(point, to.position);
  const float share = whole > 0 ? before / whole : 0;
  return {point, from.u + (to.u - from.u) * share, from.v + (to.v - from.v) * share};
}

/// A triangle's corners, and the cuts of its edges V0-V1, V1-V2 and V2-V0.
enum Point { V0, V1, V2, A, B, C };
using Points = std::array<Corner, 6>;

enum CutEdges { kCutA = 1, kCutB = 2, kCutC = 4, kCutAll = 7 };

/// By CutEdges.
constexpr struct {
  int count;
  Point pieces[3][3];
} kSplits[kCutAll] = {
    {1, {{V0, V1, V2}}},
    {2, {{V0, A, V2}, {A, V1, V2}}},
    {2, {{V1, B, V0}, {B, V2, V0}}},
    {3, {{V0, A, B}, {V0, B, V2}, {A, V1, B}}},
    {2, {{V2, C, V1}, {C, V0, V1}}},
    {3, {{V0, A, C}, {A, V1, C}, {C, V1, V2}}},
    {3, {{V0, V1, C}, {C, V1, B}, {C, B, V2}}},
};

/// Two float steps at the largest coordinate: a corner that a cut makes may be off by about a step, and two
/// of them in opposite directions.
float UnreliableThickness(const Vector& a, const Vector& b, const Vector& c) {
  return 2 * FloatStepAt({a, b, c});
}

/// Far from the origin, a corner that a cut makes is rounded to the float grid there, and rounding alone
/// would shave off new slivers without end. So a piece with such a corner must also be no flatter than that
/// rounding makes unreliable.
bool IsReliable(const std::array<Corner, 3>& piece, const CSGTriangle& whole) {
  const auto is_own = [&](const Corner& corner) {
    const auto same = [&](const Corner& own) { return own.position == corner.position; };
    return std::any_of(whole.corners.begin(), whole.corners.end(), same);
  };
  if (std::all_of(piece.begin(), piece.end(), is_own)) return true;
  const Vector &a = piece[0].position, &b = piece[1].position, &c = piece[2].position;
  const float longest = std::max({dist(a, b), dist(b, c), dist(c, a)});
  return (b - a).Cross(c - b).Length() / longest >= UnreliableThickness(a, b, c);
}

/// A plane through a corner cuts all three edges, two of them at that corner.
int TwoOfThreeCuts(const Points& points) {
  const auto nearer = [&](Point corner, Point first, Point second) {
    const Vector& from = points[corner].position;
    return std::min(dist(points[first].position, from), dist(points[second].position, from));
  };
  const float at_v0 = nearer(V0, A, B), at_v1 = nearer(V1, B, C), at_v2 = nearer(V2, C, A);
  if (at_v0 >= at_v1 && at_v0 >= at_v2) return kCutA | kCutC;
  return at_v1 >= at_v2 ? kCutA | kCutB : kCutB | kCutC;
}

}  // namespace

float FloatStepAt(const TriangleCorners& corners) {
  float largest = 0;
  for (const Vector& corner : corners)
    largest = std::max({largest, std::abs(corner.x), std::abs(corner.y), std::abs(corner.z)});
  return std::nextafter(largest, Box::kInfinity) - largest;
}

void MakeTriangle(int surf, const std::array<Corner, 3>& corners, Triangles& list) {
  const Vector &a = corners[0].position, &b = corners[1].position, &c = corners[2].position;
  if (!IsThick(a, b, c)) return;
  const Vector normal = (b - a).Cross(c - b).NormalizedOrZero();
  if (normal != Vector{}) list.push_back({surf, corners, normal, -normal.Dot(a), ThickBounds(a, b, c)});
}

bool CSGTrisIntersect(const CSGTriangle& a, const CSGTriangle& b) {
  return a.bounds.Overlaps(b.bounds) && ReachesPlane(a, b) && ReachesPlane(b, a);
}

void SplitTriangle(const CSGTriangle& tri, const CSGTriangle& cutter, Triangles& pieces) {
  Points points{tri.corners[0], tri.corners[1], tri.corners[2]};
  int cut_edges = 0;
  for (int edge = 0; edge < 3; ++edge) {
    const Corner &from = tri.corners[edge], &to = tri.corners[(edge + 1) % 3];
    if (const auto cut = ray_plane(from.position, to.position, cutter)) {
      points[A + edge] = CornerBetween(from, to, *cut);
      cut_edges |= 1 << edge;
    }
  }
  const auto& split = kSplits[cut_edges == kCutAll ? TwoOfThreeCuts(points) : cut_edges];
  for (int piece = 0; piece < split.count; ++piece) {
    const auto [first, second, third] = split.pieces[piece];
    const std::array<Corner, 3> corners{points[first], points[second], points[third]};
    if (IsReliable(corners, tri)) MakeTriangle(tri.surf, corners, pieces);
  }
}

}  // namespace veltrim::CSG
