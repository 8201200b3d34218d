#pragma once

#include <cstddef>
#include <vector>

namespace veltrim {

/// Empties working memory that is kept between calls, because fresh pages can cost more than the work done in
/// them. What a rare large job needed is given back.
template <class T>
void ClearScratch(std::vector<T>& scratch) {
  constexpr std::size_t kMostBytesKept = 1 << 20;
  scratch.clear();
  if (scratch.capacity() * sizeof(T) > kMostBytesKept) scratch.shrink_to_fit();
}

}  // namespace veltrim
