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

/// A switch, held in one byte that is also its being unknown, so that asking about it is one comparison.
template <>
class Known<bool> {
 public:
  bool Becomes(bool value) {
    if (state_ == static_cast<signed char>(value)) return false;
    state_ = static_cast<signed char>(value);
    return true;
  }
  void Forget() { state_ = kUnknown; }
  /// False also while unknown.
  bool Is(bool value) const { return state_ == static_cast<signed char>(value); }

 private:
  static constexpr signed char kUnknown = -1;
  signed char state_ = kUnknown;
};

}  // namespace veltrim::gl
