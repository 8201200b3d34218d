#pragma once

#include <cstddef>
#include <cstdint>

namespace veltrim {

/// How much more of something a load may make. A few bytes can ask for a whole surface, and refer to
/// something long again and again, so a small file could otherwise ask for any amount.
class Allowance {
 public:
  explicit Allowance(std::int64_t amount) : left_(amount) {}

  /// In bytes, and several times what the most tightly written of real models need.
  static Allowance MemoryFor(std::size_t file_size) {
    return Allowance((64 << 20) + 32 * static_cast<std::int64_t>(file_size));
  }

  /// Once this has given false, it always does.
  bool Spend(std::int64_t amount) { return (left_ -= amount) >= 0; }
  bool Exceeded() const { return left_ < 0; }
  /// What is left once `reserve` is set aside, which may be less than nothing.
  std::int64_t LeftBeyond(std::int64_t reserve) const { return left_ - reserve; }

 private:
  std::int64_t left_;
};

/// For the keys that one file gives to all the bones.
inline constexpr std::int64_t kMostKeyBytes = 128 << 20;

/// About what things take, in bytes. Round figures, so that every platform refuses the same files.
struct MemoryCost {
  static constexpr std::int64_t vertex = 64, joint = 80, tree_node = 128, surface = 1024, entity = 1536;
  /// Fourteen floats: a position, a normal, a colour and two pairs of texture coordinates. Not rounded up,
  /// since a level that repeats one long list in each of its surfaces needs nearly the whole limit.
  static constexpr std::int64_t surface_vertex = 56;
  /// A posed position and four bones with their weights.
  static constexpr std::int64_t posed_vertex = 48;
  /// Three 16-bit corners, and the three ints that they are read into.
  static constexpr std::int64_t triangle = 24;
  /// A frame and a value of one property of a bone.
  static constexpr std::int64_t key = 24;
  /// A brush with its texture layers and its name.
  static constexpr std::int64_t brush = 512;
};

}  // namespace veltrim
