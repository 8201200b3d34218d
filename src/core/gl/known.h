#pragma once

namespace veltrim::gl {

/// What GL was last told about one piece of state. It starts unknown.
template <class T>
class Known {
 public:
  /// Records the value, and returns whether GL has to be told.
  bool Becomes(const T& value) {
    if (known_ && value_ == value) return false;
    value_ = value;
    known_ = true;
    return true;
  }
  void Forget() { known_ = false; }

 private:
  T value_{};
  bool known_ = false;
};

}  // namespace veltrim::gl
