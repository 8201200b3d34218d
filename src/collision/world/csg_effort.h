#pragma once

#include <cstddef>
#include <cstdint>

namespace veltrim::CSG {

/// What one stage of a boolean may spend, counted in tests of a triangle. Operands in which everything
/// crosses everything would cost the square of their size or more; this keeps the cost in proportion.
class Effort {
 public:
  /// For work that decides the shape: about three times what two cones of 100 segments need.
  static Effort Ample(std::size_t triangles) { return Effort(12'000'000 + std::int64_t{250} * triangles); }
  /// For work that may stop at any point without harm.
  static Effort Scant(std::size_t triangles) { return Effort(Ample(triangles).left_ / 4); }

  void Spend(int tests) { left_ -= tests; }
  bool IsSpent() const { return left_ <= 0; }

 private:
  explicit Effort(std::int64_t tests) : left_(tests) {}

  std::int64_t left_;
};

}  // namespace veltrim::CSG
