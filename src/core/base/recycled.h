#pragma once

#include <cstddef>

namespace veltrim {

/// A base whose objects leave their memory to the next object of the same size. The C library hands the pages
/// of many freed objects back to the system, and getting them again costs far more than building the objects.
/// Under AddressSanitizer nothing is kept, so that a use after a free still shows.
struct Recycled {
  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size);

  /// Frees all memory that waits to be used again.
  static void ReleaseSpares();
};

/// For a shared pointer or a container whose memory should be kept the same way.
template <class T>
struct RecycledAllocator {
  using value_type = T;

  RecycledAllocator() = default;
  template <class U>
  RecycledAllocator(const RecycledAllocator<U>&) {}

  T* allocate(std::size_t count) { return static_cast<T*>(Recycled::operator new(count * sizeof(T))); }
  void deallocate(T* memory, std::size_t count) { Recycled::operator delete(memory, count * sizeof(T)); }

  template <class U>
  bool operator==(const RecycledAllocator<U>&) const {
    return true;
  }
  template <class U>
  bool operator!=(const RecycledAllocator<U>&) const {
    return false;
  }
};

}  // namespace veltrim
