#pragma once

#include <cstddef>
#include <cstdint>

// Values taken from the fuzzer's bytes. Once those have run out, each further byte counts as 0.
namespace lifetimes {

void StartInput(const std::uint8_t* data, std::size_t size);
bool HasInputLeft();

/// 0..count - 1, for a count of up to 256.
int Below(std::size_t count);
inline int Flag() { return Below(2); }

template <int kLowest, int kHighest>
int Between() {
  return kLowest + Below(kHighest - kLowest + 1);
}

/// Mostly of the size of a mode or an index; now and then at the ends of the type.
int Integer();
/// Mostly of the size of the scene; now and then huge, tiny or no number at all.
float Number();
float Positive();

template <class Value, std::size_t kCount>
const Value& OneOf(const Value (&values)[kCount]) {
  return values[Below(kCount)];
}

}  // namespace lifetimes
