#include "core/scene/render_list.h"

#include <algorithm>

namespace veltrim {

void RenderList::Clear() {
  backdrops_.clear();
  opaque_.clear();
  blended_.clear();
  overlays_.clear();
}

void RenderList::Add(Drawable& drawable, int order, float alpha_order) {
  if (order > 0) {
    backdrops_.push_back({order, -static_cast<int>(backdrops_.size()), &drawable});
  } else if (order < 0) {
    overlays_.push_back({order, static_cast<int>(overlays_.size()), &drawable});
  } else if (alpha_order > 0) {
    blended_.push_back({alpha_order, static_cast<int>(blended_.size()), &drawable});
  } else {
    opaque_.push_back(&drawable);
  }
}

template <class Rank>
void RenderList::RenderSorted(std::vector<Entry<Rank>>& entries) {
  std::sort(entries.begin(), entries.end());
  for (const Entry<Rank>& entry : entries) entry.drawable->Render();
}

void RenderList::Render() {
  RenderSorted(backdrops_);
  std::for_each(opaque_.rbegin(), opaque_.rend(), [](Drawable* drawable) { drawable->Render(); });
  RenderSorted(blended_);
  RenderSorted(overlays_);
}

}  // namespace veltrim
