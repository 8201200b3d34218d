#include "core/scene/render_list.h"

#include <algorithm>
#include <cstring>

#include "core/base/radix_sort.h"

namespace veltrim {
namespace {

/// Floats of 0 and more are in the same order as their bits.
std::uint32_t BitsOf(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace

void RenderList::Clear() {
  backdrops_.clear();
  opaque_.clear();
  blended_.clear();
  overlays_.clear();
}

void RenderList::Add(Drawable& drawable, int order, bool blended) {
  const std::uint32_t highest_order_first = ~static_cast<std::uint32_t>(order);
  if (order > 0) {
    backdrops_.push_back({highest_order_first, &drawable});
  } else if (order < 0) {
    overlays_.push_back({highest_order_first, &drawable});
  } else if (blended) {
    blended_.push_back({0, &drawable});
  } else {
    opaque_.push_back(&drawable);
  }
}

void RenderList::KeyByDistanceFrom(const Vector& eye) {
  for (Entry& entry : blended_) entry.key = ~BitsOf((entry.drawable->SortPosition() - eye).LengthSquared());
}

void RenderList::RenderSorted(std::vector<Entry>& entries) {
  RadixSort(entries, scratch_);
  for (const Entry& entry : entries) entry.drawable->Render();
}

void RenderList::Render(const Vector& eye) {
  KeyByDistanceFrom(eye);
  std::reverse(backdrops_.begin(), backdrops_.end());
  RenderSorted(backdrops_);
  std::for_each(opaque_.rbegin(), opaque_.rend(), [](Drawable* drawable) { drawable->Render(); });
  RenderSorted(blended_);
  RenderSorted(overlays_);
}

}  // namespace veltrim
