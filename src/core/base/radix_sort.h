#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace veltrim {

/// Sorts by the 32-bit `key` of each item, lowest first, and keeps the order of equals. A sort by comparisons
/// would spend most of its time on branches that cannot be predicted. `scratch` is overwritten.
template <class Item>
void RadixSort(std::vector<Item>& items, std::vector<Item>& scratch) {
  constexpr int kDigitBits = 8, kDigits = 1 << kDigitBits;
  if (items.size() < 2) return;
  scratch.resize(items.size());
  for (int shift = 0; shift < 32; shift += kDigitBits) {
    const auto digit = [&](const Item& item) { return (item.key >> shift) % kDigits; };
    std::uint32_t places[kDigits] = {};
    for (const Item& item : items) ++places[digit(item)];
    std::uint32_t total = 0;
    for (std::uint32_t& place : places) total += std::exchange(place, total);
    for (const Item& item : items) scratch[places[digit(item)]++] = item;
    items.swap(scratch);
  }
}

}  // namespace veltrim
