#pragma once

#include <utility>

namespace veltrim {

/// A static object that is never destroyed. When the library unloads, the host's GL context may be gone and
/// the scene may still be alive, so whatever owns a GL name or is pointed at by the scene is held in one.
template <class T>
class Immortal {
 public:
  template <class... Arguments>
  explicit Immortal(Arguments&&... arguments) : value_(std::forward<Arguments>(arguments)...) {}
  ~Immortal() {}

  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  union {
    T value_;
  };
};

}  // namespace veltrim
