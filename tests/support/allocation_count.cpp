/*
 * Replaces the global operators new and delete to count allocations, track the bytes in use and
 * their peak, and make a chosen allocation fail. The counters are atomic because threads may
 * allocate at the same time. Allocations through the nothrow form are counted too but never made
 * to fail.
 */
#include "support/allocation_count.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>

#ifndef _WIN32
#include <dlfcn.h>
#include <execinfo.h>
#endif

namespace {

std::atomic<std::size_t> allocations{0}, allocated_bytes{0}, most_allocated_bytes{0};
std::atomic<int> allocations_before_failure{-1};

#ifdef _WIN32

std::size_t SizeOf(void* memory) { return _msize(memory); }
// The countdown therefore never moves on this platform, and no allocation is made to fail.
bool IsLibraryAllocating() { return false; }

#else

std::size_t SizeOf(void* memory) { return malloc_usable_size(memory); }

/// Goes by the nearest caller that is not in this program, a sanitizer or the C++ runtime. The runtime
/// allocates strings for the driver as well as for the library.
bool IsLibraryAllocating() {
  Dl_info program, caller;
  dladdr(&allocations, &program);
  void* frames[12];
  const int count = backtrace(frames, std::size(frames));
  for (int frame = 0; frame < count && dladdr(frames[frame], &caller); ++frame) {
    const auto is_in = [&](const char* name) { return std::strstr(caller.dli_fname, name) != nullptr; };
    if (caller.dli_fbase != program.dli_fbase && !is_in("/libasan") && !is_in("/libstdc++")) {
      return is_in("/libveltrim");
    }
  }
  return false;
}

#endif

}  // namespace

std::size_t AllocationCount() { return allocations; }

std::size_t AllocatedBytes() { return allocated_bytes; }

std::size_t MostAllocatedBytes() { return most_allocated_bytes; }

void ForgetMostAllocatedBytes() { most_allocated_bytes = allocated_bytes.load(); }

// Counts from 0, so 2 makes the library's third allocation throw. The countdown then stands at -1,
// which lets later ones through; the result tells whether it got that far.
bool FailAllocation(int number, const std::function<void()>& work) {
  allocations_before_failure = number;
  work();
  return allocations_before_failure.exchange(-1) < 0;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  void* memory = std::malloc(size ? size : 1);
  if (memory) {
    const std::size_t now = allocated_bytes += SizeOf(memory);
    std::size_t most = most_allocated_bytes;
    // A failed exchange reloads the peak, so the loop ends once another thread has stored a higher
    // one.
    while (now > most && !most_allocated_bytes.compare_exchange_weak(most, now)) {
    }
  }
  return memory;
}

void* operator new(std::size_t size) {
  const bool fails =
      allocations_before_failure >= 0 && IsLibraryAllocating() && --allocations_before_failure < 0;
  if (void* memory = fails ? nullptr : operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  // The size has to be read before the block is freed.
  if (memory) allocated_bytes -= SizeOf(memory);
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }
