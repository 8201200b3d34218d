#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/base/truncate.h"

namespace veltrim {

/// The keys of one property of a bone, in the order of their frames. A frame without a key takes no room.
template <class Value>
class KeyTrack {
 public:
  struct Key {
    int frame;
    Value value;
  };

  std::size_t CountBytes() const { return keys_.size() * sizeof(Key); }

  /// Null for a frame without a key.
  const Key* At(int frame) const {
    const Key* after = FirstAfter(frame);
    return after != begin() && after[-1].frame == frame ? after - 1 : nullptr;
  }

  /// The keys of frames `first` to `last` that lie on either side of `time`, or two nulls where those frames
  /// have none. Before their first key and after their last, the pair is the last key and the first.
  std::pair<const Key*, const Key*> Around(float time, int first, int last) const {
    const Key* after = FirstAfter(TruncateToInt(time));
    if (after != begin() && after != end() && after[-1].frame >= first && after->frame <= last)
      return {after - 1, after};
    const Key *from = FirstAfter(std::int64_t{first} - 1), *to = FirstAfter(last);
    if (from >= to) return {};
    return {to - 1, from};
  }

  /// Gives the frame that key, or takes its key away.
  void Set(int frame, bool keyed, const Value& value) {
    auto place = keys_.begin() + (FirstAfter(frame) - begin());
    if (At(frame)) place = keys_.erase(place - 1);
    if (keyed) keys_.insert(place, {frame, value});
  }

  void DropAfter(int frame) { keys_.resize(FirstAfter(frame) - begin()); }

  /// Replaces everything from frame `start` on with the keys of `later`, whose frame 0 lands there.
  void Splice(int start, const KeyTrack& later) {
    DropAfter(start - 1);
    for (const Key& key : later.keys_)
      keys_.push_back({TruncateToInt(static_cast<double>(start) + key.frame), key.value});
  }

  // For filling a track from a file: append in any order, then sort. Of a frame's keys the last one stays.

  void Expect(std::size_t count) {
    if (keys_.empty()) keys_.reserve(count);
  }
  void Append(int frame, const Value& value) { keys_.push_back({frame, value}); }
  void Sort() {
    const auto out_of_order = [](const Key& a, const Key& b) { return a.frame >= b.frame; };
    if (std::adjacent_find(keys_.begin(), keys_.end(), out_of_order) == keys_.end()) return;
    std::reverse(keys_.begin(), keys_.end());
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Key& a, const Key& b) { return a.frame < b.frame; });
    keys_.erase(std::unique(keys_.begin(), keys_.end(), out_of_order), keys_.end());
  }

 private:
  const Key* begin() const { return keys_.data(); }
  const Key* end() const { return keys_.data() + keys_.size(); }

  const Key* FirstAfter(std::int64_t frame) const {
    if (keys_.empty() || frame < keys_.front().frame) return begin();
    // Most exporters key every frame, and then there is nothing to search for.
    const std::uint64_t guess = frame - keys_.front().frame;
    if (guess < keys_.size() && begin()[guess].frame == frame) return begin() + guess + 1;
    return std::partition_point(begin(), end(), [&](const Key& key) { return key.frame <= frame; });
  }

  std::vector<Key> keys_;
};

}  // namespace veltrim
