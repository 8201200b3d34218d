#include <gtest/gtest.h>

#include "core/scene/camera.h"
#include "core/scene/pivot.h"

namespace veltrim {
namespace {

class Entities : public testing::Test {
 protected:
  void TearDown() override { Global::ClearWorld(true, false); }

  Entity* top = Pivot::CreatePivot(nullptr);
  Entity* first = Pivot::CreatePivot(top);
  Entity* second = Pivot::CreatePivot(top);
  Entity* grandchild = Pivot::CreatePivot(first);
};

TEST_F(Entities, DescendantsAreCountedAndNumberedParentsFirst) {
  EXPECT_EQ(top->CountAllChildren(10), 13);
  int number = 0;
  for (Entity* expected : {first, grandchild, second, static_cast<Entity*>(nullptr)}) {
    int counter = 0;
    EXPECT_EQ(top->GetChildFromAll(++number, counter), expected);
  }
}

TEST_F(Entities, ADetachedOneOutlivesItsParentAndThenHasNone) {
  const Owned<Entity> detached(first);
  first->Detach();
  EXPECT_EQ(top->CountChildren(), 1);
  EXPECT_EQ(top->GetChild(1), second);
  EXPECT_EQ(first->GetParent(), top);

  Global::ClearWorld(true, false);
  EXPECT_EQ(first->GetParent(), nullptr);
  EXPECT_EQ(first->GetChild(1), grandchild);
  EXPECT_EQ(Global::root_ent->CountChildren(), 0);
}

TEST_F(Entities, TheCameraInUseIsForgottenWhenItIsFreed) {
  Global::camera_in_use = Camera::CreateCamera(grandchild);
  top->FreeEntity();
  EXPECT_EQ(Global::camera_in_use, nullptr);
}

}  // namespace
}  // namespace veltrim
