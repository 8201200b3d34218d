/*
 * Turns the fuzzer's bytes into choices, with every value drawn through Below, one byte at a time.
 * The same bytes thus always give the same values.
 */
#include "fuzz/lifetimes/input.h"

#include <limits>

namespace lifetimes {
namespace {

const std::uint8_t *next, *end;

// True for the bytes 63, 127, 191 and 255, so for 4 in 256, and never once the input has run out.
bool IsTimeForAnOddValue() { return Below(64) == 63; }

}  // namespace

void StartInput(const std::uint8_t* data, std::size_t size) { next = data, end = data + size; }

bool HasInputLeft() { return next != end; }

// A byte of 200 with a count of 48 gives 8. The count must not be 0.
int Below(std::size_t count) { return HasInputLeft() ? static_cast<int>(*next++ % count) : 0; }

int Integer() {
  using Limits = std::numeric_limits<int>;
  if (IsTimeForAnOddValue()) return OneOf({-100, 100, 70000, Limits::min(), Limits::max()});
  // Repeats set the odds: 1 fills 4 of the 18 places. The first entry is what exhausted input
  // gives.
  return OneOf({0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 5, 7, 8, -1, -2});
}

float Number() {
  using Limits = std::numeric_limits<float>;
  if (IsTimeForAnOddValue()) {
    return OneOf({1e-30f, 1e6f, -1e6f, 1e30f, -1e30f, Limits::infinity(), Limits::quiet_NaN()});
  }
  return OneOf<float>({0, 0, 1, 1, 1, 0.1f, 0.5f, 0.5f, 0.9f, 1.5f, 2, 3, 8, 45, 90, -0.5f, -1, -2, -8});
}

float Positive() { return OneOf<float>({0.01f, 0.3f, 1, 2, 30}); }

}  // namespace lifetimes
