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

}  // namespace veltrim
