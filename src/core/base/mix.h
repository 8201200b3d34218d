#pragma once

namespace veltrim {

/// `from` at an amount of 0 and `to` at 1, and on along that line outside them.
inline float Mix(float from, float to, float amount) { return from + (to - from) * amount; }

}  // namespace veltrim
