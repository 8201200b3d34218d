#pragma once

#include <cstddef>
#include <functional>

// All of this watches operator new. The Windows DLL has its own, which is not seen here.

/// How often operator new has run in this process.
std::size_t AllocationCount();
/// The size of all that it gave and that has not been deleted.
std::size_t AllocatedBytes();
/// The highest that AllocatedBytes has been since the last call of ForgetMostAllocatedBytes.
std::size_t MostAllocatedBytes();
void ForgetMostAllocatedBytes();

template <class Work>
std::size_t AllocationsDuring(Work work) {
  const std::size_t before = AllocationCount();
  work();
  return AllocationCount() - before;
}

/// How far, at most, the allocated bytes rose during the work above where they were before it.
template <class Work>
std::size_t MostBytesDuring(Work work) {
  const std::size_t before = AllocatedBytes();
  ForgetMostAllocatedBytes();
  work();
  return MostAllocatedBytes() - before;
}

/// Does the work while one of the library's allocations, counted from 0, throws. Those of the tests and of
/// the GL driver neither count nor fail. Returns false when the work made too few to reach it.
bool FailAllocation(int number, const std::function<void()>& work);
