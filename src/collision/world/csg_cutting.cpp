#include "collision/world/csg_cutting.h"

#include <utility>

#include "collision/geometry/mesh_collider.h"
#include "collision/world/csg_effort.h"

namespace veltrim::CSG {
namespace {

/// Selects the boxes that overlap a triangle's own and reach its plane.
class MayHoldCutter {
 public:
  explicit MayHoldCutter(const CSGTriangle& triangle)
      : triangle_(triangle), region_(triangle.bounds.Widened(2 * kThinnest)) {}

  unsigned operator()(const FourBoxes& boxes) const {
    constexpr float kRounding = 1e-6f;
    Float4 lowest = Splat(triangle_.plane_d), highest = lowest, size = {};
    for (int axis = 0; axis < 3; ++axis) {
      const Float4 a = boxes.sides[FourBoxes::kMin][axis] * triangle_.normal[axis];
      const Float4 b = boxes.sides[FourBoxes::kMax][axis] * triangle_.normal[axis];
      const Float4 low = Min(a, b), high = Max(a, b);
      lowest += low;
      highest += high;
      size += Max(-low, high);
    }
    return Bits(boxes.Overlap(region_) & (lowest <= size * kRounding) & (highest >= size * -kRounding));
  }

 private:
  const CSGTriangle& triangle_;
  const Box region_;  ///< Widened, since the tree's boxes lack the least thickness of a cutter's own.
};

/// The cutters take turns, each cutting all the pieces that it crosses. Rather than each cutter searching
/// the changing pieces, each piece asks the cutters' fixed tree whose turn it has to wait for.
class Cutting {
 public:
  /// `effort` is the caller's, who may replace it between passes.
  Cutting(const Triangles& cutters, Effort& effort)
      : cutters_(cutters), waiting_(cutters.size()), effort_(effort) {
    MeshInfo info;
    for (std::size_t index = 0; index < cutters.size(); ++index) {
      const auto [a, b, c] = cutters[index].Positions();
      info.AddTriangle(a, b, c, 0, static_cast<int>(index));
    }
    tree_.Rebuild(info);
  }

  /// Gives every cutter one turn.
  void SplitTriangles(Triangles& triangles) {
    done_.clear();
    done_.reserve(triangles.size());
    for (const CSGTriangle& triangle : triangles) Queue(triangle, 0);

    Triangles pieces;
    for (std::size_t turn = 0; turn < cutters_.size(); ++turn) {
      for (const CSGTriangle& triangle : std::exchange(waiting_[turn], {})) {
        pieces.clear();
        SplitTriangle(triangle, cutters_[turn], pieces);
        for (const CSGTriangle& piece : pieces) Queue(piece, turn + 1);
      }
    }
    triangles.swap(done_);
  }

 private:
  void Queue(const CSGTriangle& triangle, std::size_t first_turn) {
    const std::size_t turn = NextCutter(triangle, first_turn);
    if (turn < cutters_.size()) {
      waiting_[turn].push_back(triangle);
    } else {
      done_.emplace_back(triangle).is_clear = first_turn == 0;
    }
  }

  /// The first cutter from `first` on that crosses the triangle; their count if there is none.
  std::size_t NextCutter(const CSGTriangle& triangle, std::size_t first) {
    constexpr int kCostOfSearch = 16;
    std::size_t next = cutters_.size();
    if (triangle.is_clear || effort_.IsSpent()) return next;
    effort_.Spend(kCostOfSearch);

    tree_.AnySelected(MayHoldCutter(triangle), [&](std::size_t index) {
      effort_.Spend(1);
      if (index >= first && index < next && CSGTrisIntersect(triangle, cutters_[index])) next = index;
      return next == first;
    });
    return next;
  }

  const Triangles& cutters_;
  MeshCollider tree_;
  std::vector<Triangles> waiting_;  ///< By cutter.
  Triangles done_;
  Effort& effort_;
};

}  // namespace

Triangles CutAlong(Triangles triangles, const Triangles& cutters) {
  const std::size_t size = triangles.size() + cutters.size();
  Effort effort = Effort::Ample(size);
  Cutting cutting(cutters, effort);
  std::size_t count = triangles.size();
  cutting.SplitTriangles(triangles);

  // Further passes only catch what rounding hid from the first. A piece that merely touches a cutter is made
  // anew in each, so they run in pairs until the count settles. Far from the origin it may never: there
  // rounding lets each pass take one more sliver off the same piece.
  constexpr int kMostPairs = 4;
  effort = Effort::Scant(size);
  cutting.SplitTriangles(triangles);
  for (int pair = 0; pair < kMostPairs && std::exchange(count, triangles.size()) != triangles.size();
       ++pair) {
    cutting.SplitTriangles(triangles);
    cutting.SplitTriangles(triangles);
  }
  return triangles;
}

}  // namespace veltrim::CSG
