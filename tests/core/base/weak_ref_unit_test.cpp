/*
 * Checks that a WeakRef follows one object for its lifetime: it turns null when that object is
 * destroyed, and copying or assigning the object's value doesn't affect it.
 */
#include "core/base/weak_ref.h"

#include <gtest/gtest.h>

#include <optional>

namespace veltrim {
namespace {

struct OtherBase {
  int value = 0;
};
// WeakTarget is not the first base, so its address differs from that of the Target and get() has
// to return the adjusted pointer.
struct Target : OtherBase, WeakTarget {};

TEST(WeakReference, StaysNullWhenANewTargetTakesTheFreedPlace) {
  std::optional<Target> target(std::in_place);
  const WeakRef<Target> old_ref(&*target), never_set;
  EXPECT_EQ(old_ref.get(), &*target);
  EXPECT_FALSE(old_ref.Expired());

  // The new Target is built in the same storage, so its address can't tell it from the old one.
  target.emplace();
  EXPECT_EQ(old_ref.get(), nullptr);
  EXPECT_TRUE(old_ref.Expired());
  EXPECT_EQ(WeakRef<Target>(&*target).get(), &*target);
  // Expired() means that a target was set and has gone, so it is false for a reference that never
  // had one.
  EXPECT_FALSE(never_set || never_set.Expired());
}

TEST(WeakReference, FollowsTheObjectAndNotCopiesOfItsValue) {
  Target source, assigned;
  const WeakRef<Target> to_source(&source), to_assigned(&assigned);
  {
    // These copies are destroyed at the end of the block, which must not expire the reference to
    // `source`.
    const std::vector<Target> copies(1000, source);
    assigned = copies.back();
  }
  EXPECT_EQ(to_source.get(), &source);
  EXPECT_EQ(to_assigned.get(), &assigned);
}

}  // namespace
}  // namespace veltrim
