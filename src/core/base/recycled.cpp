#include "core/base/recycled.h"

#include <new>
#include <utility>

namespace veltrim {
namespace {

#ifdef VELTRIM_SANITIZE
constexpr std::size_t kLargestKept = 0;
#else
constexpr std::size_t kLargestKept = 2048;
#endif

struct Spare {
  Spare* next;
};

/// A stack for each size.
struct Spares {
  ~Spares() { Recycled::ReleaseSpares(); }

  Spare* top[kLargestKept + 1] = {};
} spares;

}  // namespace

void* Recycled::operator new(std::size_t size) {
  if (size > kLargestKept || !spares.top[size]) return ::operator new(size);
  Spare* const memory = std::exchange(spares.top[size], spares.top[size]->next);
  // The next object of this size will be built there: fetching it now saves waiting on one miss after
  // another.
  if (const char* next = reinterpret_cast<const char*>(spares.top[size])) {
    for (std::size_t line = 0; line < size; line += 64) __builtin_prefetch(next + line, 1);
  }
  return memory;
}

void Recycled::operator delete(void* memory, std::size_t size) {
  if (size > kLargestKept) return ::operator delete(memory);
  spares.top[size] = new (memory) Spare{spares.top[size]};
}

void Recycled::ReleaseSpares() {
  for (Spare*& top : spares.top) {
    while (top) ::operator delete(std::exchange(top, top->next));
  }
}

}  // namespace veltrim
