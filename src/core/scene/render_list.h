#pragma once

#include <vector>

#include "core/scene/drawable.h"

namespace veltrim {

/// What one camera draws, in this order:
/// 1. positive orders, highest first, and among equals the one added last;
/// 2. opaque things of order 0, the one added last first;
/// 3. blended things of order 0, farthest first, and among equals the one added first;
/// 4. negative orders, -1 first, and among equals the one added first.
class RenderList {
 public:
  void Clear();
  /// `alpha_order` is the squared distance from the camera for something blended, and otherwise 0.
  void Add(Drawable& drawable, int order, float alpha_order);
  void Render();

 private:
  /// Entries are drawn highest rank first, then lowest tie first.
  template <class Rank>
  struct Entry {
    Rank rank;
    int tie;
    Drawable* drawable;

    bool operator<(const Entry& other) const {
      return rank != other.rank ? rank > other.rank : tie < other.tie;
    }
  };

  template <class Rank>
  static void RenderSorted(std::vector<Entry<Rank>>& entries);

  std::vector<Entry<int>> backdrops_, overlays_;
  std::vector<Drawable*> opaque_;
  std::vector<Entry<float>> blended_;
};

}  // namespace veltrim
