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

/// How many entries ahead of the one drawn a drawable is fetched into the cache, and how much of it: an
/// entity's first lines hold what a frame reads, and a mesh's list of surfaces follows them.
constexpr std::size_t kFetchAhead = 16;
constexpr int kFetchedLines = 6, kLineBytes = 64;

/// A smaller drawable has the lines after it fetched too, which costs nothing and faults on no address.
void Fetch(const Drawable* drawable) {
  const auto start = reinterpret_cast<std::uintptr_t>(drawable);
  for (int line = 0; line < kFetchedLines; ++line)
    __builtin_prefetch(reinterpret_cast<const void*>(start + line * kLineBytes));
}

/// Renders drawable(0) to drawable(count - 1). Sorted by distance, or added as the walk met them, the
/// drawables lie all over memory, and waiting for each would cost more than drawing it.
template <class DrawableAt>
void RenderInTurn(std::size_t count, DrawableAt drawable) {
  for (std::size_t index = 0; index < count; ++index) {
    if (index + kFetchAhead < count) Fetch(drawable(index + kFetchAhead));
    drawable(index)->Render();
  }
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
  RenderInTurn(entries.size(), [&](std::size_t index) { return entries[index].drawable; });
}

void RenderList::Render(const Vector& eye) {
  KeyByDistanceFrom(eye);
  std::reverse(backdrops_.begin(), backdrops_.end());
  RenderSorted(backdrops_);
  RenderInTurn(opaque_.size(), [&](std::size_t index) { return opaque_[opaque_.size() - 1 - index]; });
  RenderSorted(blended_);
  RenderSorted(overlays_);
}

}  // namespace veltrim
