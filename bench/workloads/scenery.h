#pragma once

#include <array>
#include <cmath>
#include <random>

// What the engine's frames share with the hand-written one.
namespace bench {

using Triple = std::array<float, 3>;

/// The same numbers in every run.
class Dice {
 public:
  float Between(float low, float high) { return low + (high - low) * (engine_() >> 8) / (1 << 24); }

  Triple Color() { return {Between(0.2f, 1), Between(0.2f, 1), Between(0.2f, 1)}; }
  /// In command space. A camera at the origin sees it however it sways.
  Triple PlaceInView() { return {Between(-75, 75), Between(-65, 65), Between(110, 190)}; }

 private:
  std::mt19937 engine_;
};

inline constexpr int kCubeTriangles = 12;
inline constexpr float kFarRange = 1000;
inline constexpr float kLightPitch = -40, kLightYaw = 30;

/// The camera's yaw in degrees.
inline float SwayAt(int frame) { return 5 * std::sin(0.05f * frame); }

}  // namespace bench
