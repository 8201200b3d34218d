#pragma once

#include <vector>

namespace veltrim {

/// One frame number for each animation sequence. Sequence 0 always exists and takes no allocation, since
/// most entities never animate.
class SequenceFrames {
 public:
  int& operator[](int sequence) { return sequence == 0 ? first_ : later_[sequence - 1]; }
  int operator[](int sequence) const { return sequence == 0 ? first_ : later_[sequence - 1]; }
  /// Makes room for the sequence, which becomes the last one.
  void Set(int sequence, int frame) {
    later_.resize(sequence);
    (*this)[sequence] = frame;
  }

 private:
  int first_ = 0;
  std::vector<int> later_;
};

}  // namespace veltrim
