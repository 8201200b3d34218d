#pragma once

#include <cstdint>
#include <vector>

#include "collision/geometry/vector.h"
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
  void Add(Drawable& drawable, int order, bool blended);
  /// Blended things are sorted by how far their SortPosition is from `eye`, in GL world space.
  void Render(const Vector& eye);

 private:
  struct Entry {
    std::uint32_t key;  // The lowest is drawn first.
    Drawable* drawable;
  };

  void RenderSorted(std::vector<Entry>& entries);
  void KeyByDistanceFrom(const Vector& eye);

  std::vector<Entry> backdrops_, blended_, overlays_, scratch_;
  std::vector<Drawable*> opaque_;
};

}  // namespace veltrim
