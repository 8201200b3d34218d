#pragma once

namespace veltrim {

/// Laid out as GL reads four floats.
struct Color {
  float red = 1, green = 1, blue = 1, alpha = 1;

  const float* data() const { return &red; }
  bool operator==(const Color& c) const {
    return red == c.red && green == c.green && blue == c.blue && alpha == c.alpha;
  }
};

}  // namespace veltrim
