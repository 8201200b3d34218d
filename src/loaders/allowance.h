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

 private:
  std::int64_t left_;
};

/// For the keys that one file gives to all the bones.
inline constexpr std::int64_t kMostKeyBytes = 128 << 20;

/// About what things take, in bytes. Round figures, so that every platform refuses the same files.
struct MemoryCost {
  static constexpr std::int64_t vertex = 64, joint = 80, tree_node = 128, surface = 1024, entity = 1536;
};

}  // namespace veltrim
