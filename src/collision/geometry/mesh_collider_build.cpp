// Triangles are halved at the median of their centres, across the longest side of their box, down to groups
// of sixteen. The order that this leaves them in decides ties between hits, so it is defined to the last
// triangle: it is what a stable sort before every halving would give.

#include <algorithm>
#include <array>

#include "collision/geometry/centre_keys.h"
#include "collision/geometry/mesh_collider.h"
#include "core/base/scratch.h"

namespace veltrim {
namespace {

constexpr std::size_t kGroupSize = kLanes * kLanes;

int LongestAxis(const Box& box) {
  const Vector size = box.Size();
  const float longest = std::max({size.x, size.y, size.z});
  return size.y == longest ? 1 : size.z == longest ? 2 : 0;
}

int HalvingsToGroups(std::size_t count) {
  int halvings = 0;
  for (; count > kGroupSize; count -= count / 2) ++halvings;
  return halvings;
}

}  // namespace

class MeshCollider::Builder {
 public:
  Builder(MeshCollider& tree, const MeshInfo& info) : tree_(tree), info_(info) {}

  void Build() {
    const std::size_t count = info_.tris.size();
    Clear(count);
    if (count == 0) return;

    static std::vector<CentreKeys> keys;
    static std::vector<CornerBox> boxes;
    keys.clear();
    keys.reserve(count);
    boxes.clear();
    boxes.reserve(count);
    for (std::uint32_t number = 0; number < count; ++number) {
      const TriangleCorners corners = Corners(number);
      keys.push_back(CentreKeys::Of((corners[0] + corners[1] + corners[2]) / 3, number));
      const auto widen = [](const Vector& v) { return Float4{v.x, v.y, v.z, 0}; };
      const Float4 a = widen(corners[0]), b = widen(corners[1]), c = widen(corners[2]);
      boxes.push_back({Min(Min(a, b), c), Max(Max(a, b), c)});
    }
    boxes_ = boxes.data();
    const Range all = MakeRange(keys.data(), keys.data() + count, {});
    tree_.bounds_ = all.box;
    tree_.nodes_.emplace_back();
    createNode(0, all);
    ClearScratch(keys);
    ClearScratch(boxes);
  }

 private:
  /// Of one triangle's corners, by its number.
  struct CornerBox {
    Float4 low, high;
  };

  struct Range {
    CentreKeys *begin, *end;
    CentreOrder order;
    Box box;

    std::size_t size() const { return end - begin; }
  };

  struct Parts {
    Range ranges[kLanes];
    int count = 0;

    void Add(const Range& range) { ranges[count++] = range; }
  };

  /// The triangles of one group, in the tree's order.
  struct Ranking {
    std::uint32_t first_rank;
    std::uint32_t numbers[kGroupSize];

    std::uint32_t RankOf(std::uint32_t number) const {
      return first_rank +
             static_cast<std::uint32_t>(std::find(numbers, numbers + kGroupSize, number) - numbers);
    }
  };

  /// Makes room for the emptiest shape of tree, so that the room never falls as the count rises.
  void Clear(std::size_t count) {
    const auto reset = [](auto& vector, std::size_t room) {
      vector.clear();
      vector.reserve(room);
    };
    const std::size_t groups = std::size_t{1} << HalvingsToGroups(count);
    reset(tree_.nodes_, groups * 2);
    reset(tree_.leaves_, groups * kLanes);
    reset(tree_.labels_, count);
    tree_.bounds_ = {};
  }

  TriangleCorners Corners(std::uint32_t number) const {
    const int* corners = info_.tris[number].corners;
    return {info_.verts[corners[0]], info_.verts[corners[1]], info_.verts[corners[2]]};
  }

  Box nodeBox(const CentreKeys* begin, const CentreKeys* end) const {
    Float4 low = Splat(Box::kInfinity), high = -low;
    for (const CentreKeys* triangle = begin; triangle != end; ++triangle) {
      const CornerBox& box = boxes_[triangle->number()];
      low = Min(box.low, low);
      high = Max(box.high, high);
    }
    return {{low[0], low[1], low[2]}, {high[0], high[1], high[2]}};
  }

  Range MakeRange(CentreKeys* begin, CentreKeys* end, const CentreOrder& order) const {
    return {begin, end, order, nodeBox(begin, end)};
  }

  std::array<Range, 2> Halve(const Range& range) const {
    const CentreOrder order = range.order.ThenSortedAlong(LongestAxis(range.box));
    CentreKeys* middle = range.begin + range.size() / 2;
    order.Split(range.begin, middle, range.end);
    return {MakeRange(range.begin, middle, order), MakeRange(middle, range.end, order)};
  }

  /// Halves once, and again where a half has more than `most` triangles.
  Parts Divide(const Range& range, std::size_t most) const {
    Parts parts;
    for (const Range& half : Halve(range)) {
      if (half.size() <= most) {
        parts.Add(half);
      } else {
        for (const Range& quarter : Halve(half)) parts.Add(quarter);
      }
    }
    return parts;
  }

  void createNode(std::size_t slot, const Range& range) {
    if (range.size() <= kGroupSize) return createGroup(slot, range);
    // Two halvings make one node. An odd one is spent near the root, where a half-empty node costs least.
    const Parts parts = Divide(range, HalvingsToGroups(range.size()) % 2 ? range.size() : kGroupSize);
    const std::size_t first = tree_.nodes_.size();
    tree_.nodes_.resize(first + parts.count);
    tree_.nodes_[slot] = MakeNode(parts, first, false);
    for (int lane = 0; lane < parts.count; ++lane) createNode(first + lane, parts.ranges[lane]);
  }

  /// Ranks the triangles, after which they can be dealt to leaves in whichever way gives small boxes.
  void createGroup(std::size_t slot, const Range& group) {
    std::sort(group.begin, group.end, group.order);
    Ranking ranking{static_cast<std::uint32_t>(tree_.labels_.size()), {}};
    for (std::size_t i = 0; i < group.size(); ++i) {
      ranking.numbers[i] = group.begin[i].number();
      const Triangle& triangle = info_.tris[ranking.numbers[i]];
      tree_.labels_.push_back({triangle.surface, triangle.index});
    }
    const Parts parts = group.size() <= kLanes ? Parts{{group}, 1} : Divide(group, kLanes);
    tree_.nodes_[slot] = MakeNode(parts, tree_.leaves_.size(), true);
    for (int lane = 0; lane < parts.count; ++lane) createLeaf(parts.ranges[lane], ranking);
  }

  void createLeaf(const Range& range, const Ranking& ranking) {
    Leaf& leaf = tree_.leaves_.emplace_back();
    for (std::size_t lane = 0; lane < range.size(); ++lane) {
      leaf.triangles.Set(lane, Corners(range.begin[lane].number()));
      leaf.ranks[lane] = ranking.RankOf(range.begin[lane].number());
    }
  }

  static Node MakeNode(const Parts& parts, std::size_t first, bool has_leaves) {
    Node node{{}, static_cast<std::uint32_t>(first), (1u << parts.count) - 1, has_leaves};
    for (int lane = 0; lane < parts.count; ++lane) node.boxes.Set(lane, parts.ranges[lane].box);
    return node;
  }

  MeshCollider& tree_;
  const MeshInfo& info_;
  const CornerBox* boxes_ = nullptr;
};

void MeshCollider::Rebuild(const MeshInfo& info) { Builder(*this, info).Build(); }

}  // namespace veltrim
