// Triangles are halved at the median of their centres, across the longest side of their box, down to groups
// of
// 16. The order that this leaves them in decides ties between hits, so it is defined to the last triangle: it
// is what a stable sort before every halving would give.

#include <algorithm>
#include <array>
#include <cstring>

#include "collision/geometry/mesh_collider.h"

namespace veltrim {
namespace {

constexpr std::size_t kLanes = 4;
constexpr std::size_t kGroupSize = 16;
constexpr int kNumberKey = 3;

/// Sorts as the float does, and gives NaN a place too.
std::uint32_t OrderedKey(float value) {
  constexpr std::uint32_t kSign = 0x80000000u;
  const float without_negative_zero = value + 0.f;
  std::uint32_t bits;
  std::memcpy(&bits, &without_negative_zero, sizeof bits);
  return bits & kSign ? ~bits : bits | kSign;
}

int LongestAxis(const Box& box) {
  const Vector size = box.Size();
  const float longest = std::max({size.x, size.y, size.z});
  return size.y == longest ? 1 : size.z == longest ? 2 : 0;
}

bool NeedsOddNumberOfHalvings(std::size_t count) {
  bool odd = false;
  for (; count > kGroupSize; count -= count / 2) odd = !odd;
  return odd;
}

}  // namespace

class MeshCollider::Builder {
 public:
  Builder(MeshCollider& tree, const MeshInfo& info) : tree_(tree), info_(info) {}

  void Build() {
    const std::size_t count = info_.tris.size();
    tree_.vertices_ = info_.verts;
    tree_.triangles_.resize(count);
    tree_.entries_.resize(count);
    tree_.triangle_boxes_.resize(count);
    tree_.nodes_.clear();
    tree_.bounds_ = {};
    if (count == 0) return;

    for (std::uint32_t number = 0; number < count; ++number) Enter(number);
    // Enough for the emptiest shape, groups of 9, so that the room needed never falls as the count rises.
    tree_.nodes_.reserve(count / 2 + 4);
    tree_.nodes_.emplace_back();
    const Range all = MakeRange(tree_.entries_.data(), tree_.entries_.data() + count, {kNumberKey, 0, 1, 2});
    tree_.bounds_ = all.box;
    createNode(0, all);
  }

 private:
  /// The keys that entries are compared by: the axis of the latest halving, then those of the ones before.
  using KeyOrder = std::array<int, 4>;

  struct Range {
    Entry *begin, *end;
    KeyOrder order;
    Box box;

    std::size_t size() const { return end - begin; }
  };

  struct Parts {
    Range ranges[kLanes];
    std::size_t count = 0;

    void Add(const Range& range) { ranges[count++] = range; }
  };

  static auto Comparison(const KeyOrder& order) {
    return [order](const Entry& a, const Entry& b) {
      for (int key : order) {
        if (a.keys[key] != b.keys[key]) return a.keys[key] < b.keys[key];
      }
      return false;
    };
  }

  void Enter(std::uint32_t number) {
    const int* corners = info_.tris[number].corners;
    const Vector &a = info_.verts[corners[0]], &b = info_.verts[corners[1]], &c = info_.verts[corners[2]];
    const Vector centre = (a + b + c) / 3;
    tree_.entries_[number] = {{OrderedKey(centre.x), OrderedKey(centre.y), OrderedKey(centre.z), number}};
    tree_.triangle_boxes_[number] = Box::Around(a, b, c);
  }

  Box nodeBox(const Entry* begin, const Entry* end) const {
    Box box;
    for (const Entry* entry = begin; entry != end; ++entry)
      box.Grow(tree_.triangle_boxes_[entry->keys[kNumberKey]]);
    return box;
  }

  Range MakeRange(Entry* begin, Entry* end, const KeyOrder& order) const {
    return {begin, end, order, nodeBox(begin, end)};
  }

  std::array<Range, 2> Halve(const Range& range) const {
    KeyOrder order = range.order;
    const auto axis = std::find(order.begin(), order.end(), LongestAxis(range.box));
    std::rotate(order.begin(), axis, axis + 1);

    Entry* middle = range.begin + range.size() / 2;
    std::nth_element(range.begin, middle, range.end, Comparison(order));
    return {MakeRange(range.begin, middle, order), MakeRange(middle, range.end, order)};
  }

  /// Two halvings make one node. An odd one is spent near the root, where a half-empty node costs least.
  Parts Quarter(const Range& range) const {
    const bool once = NeedsOddNumberOfHalvings(range.size());
    Parts parts;
    for (const Range& half : Halve(range)) {
      if (once || half.size() <= kGroupSize) {
        parts.Add(half);
      } else {
        for (const Range& quarter : Halve(half)) parts.Add(quarter);
      }
    }
    return parts;
  }

  Parts CutIntoLeaves(const Range& group) const {
    Parts parts;
    for (std::size_t at = 0; at < group.size(); at += kLanes) {
      parts.Add(MakeRange(group.begin + at, group.begin + std::min(at + kLanes, group.size()), group.order));
    }
    return parts;
  }

  void createNode(std::size_t slot, const Range& range) {
    const bool is_group = range.size() <= kGroupSize;
    if (is_group) std::sort(range.begin, range.end, Comparison(range.order));
    const Parts parts = is_group ? CutIntoLeaves(range) : Quarter(range);

    const std::size_t first = tree_.nodes_.size();
    tree_.nodes_.resize(first + parts.count);
    tree_.nodes_[slot].first = static_cast<std::uint32_t>(first);
    tree_.nodes_[slot].used_lanes = (1u << parts.count) - 1;
    for (std::size_t lane = 0; lane < parts.count; ++lane) {
      tree_.nodes_[slot].boxes.Set(lane, parts.ranges[lane].box);
      if (is_group) {
        createLeaf(tree_.nodes_[first + lane], parts.ranges[lane]);
      } else {
        createNode(first + lane, parts.ranges[lane]);
      }
    }
  }

  void createLeaf(Node& leaf, const Range& range) {
    leaf.is_leaf = true;
    leaf.first = static_cast<std::uint32_t>(range.begin - tree_.entries_.data());
    leaf.used_lanes = (1u << range.size()) - 1;
    for (std::size_t lane = 0; lane < range.size(); ++lane) {
      const std::uint32_t number = range.begin[lane].keys[kNumberKey];
      leaf.boxes.Set(lane, tree_.triangle_boxes_[number]);
      tree_.triangles_[leaf.first + lane] = info_.tris[number];
    }
  }

  MeshCollider& tree_;
  const MeshInfo& info_;
};

MeshCollider::MeshCollider(const MeshInfo& info) {
  Rebuild(info);
  entries_ = decltype(entries_)();
  triangle_boxes_ = decltype(triangle_boxes_)();
}

void MeshCollider::Rebuild(const MeshInfo& info) { Builder(*this, info).Build(); }

}  // namespace veltrim
