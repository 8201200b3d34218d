/*
 * Hands out scratch matrices and transforms from a separate ring of 64 per type, whose slots are
 * reused in turn.
 */
#include "collision/geometry/transform.h"

namespace veltrim {
namespace {

template <class Value>
Value& NextInRing() {
  constexpr unsigned kSlots = 64;
  static Value tmps[kSlots];
  static unsigned tmp = 0;
  return tmps[tmp++ % kSlots];
}

}  // namespace

MMatrix& MMatrix::alloc_tmp() { return NextInRing<MMatrix>(); }
Transform& Transform::alloc_tmp() { return NextInRing<Transform>(); }

}  // namespace veltrim
