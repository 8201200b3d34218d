#pragma once

#include <cstddef>

/// How often operator new has run in this process. The Windows DLL has its own operator new, which this
/// does not see.
std::size_t AllocationCount();

template <class Work>
std::size_t AllocationsDuring(Work work) {
  const std::size_t before = AllocationCount();
  work();
  return AllocationCount() - before;
}
