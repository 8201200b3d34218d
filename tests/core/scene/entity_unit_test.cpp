#include <gtest/gtest.h>

#include <cstring>
#include <random>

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

// Each axis turn is its own product, in x, y, z order, whatever is kept between entities: the angles come
// from a few values so that kept turns are both reused and replaced, and the rotations hold signed zeros.
TEST_F(Entities, TurnsGiveTheBitsOfOneProductForEachAxisInTurn) {
  std::mt19937 dice(7);
  const float angles[] = {0, -0.0f, 1, 2, 3, -45, 90, 1e-6f, 359.5f};
  const float zeros[] = {0, -0.0f};
  std::uniform_real_distribution<float> any(-1, 1);
  const auto pick = [&](const auto& values) { return values[dice() % std::size(values)]; };
  const auto entry = [&]() { return dice() % 4 ? any(dice) : pick(zeros); };
  const auto pick_vector = [&]() { return Vector{entry(), entry(), entry()}; };

  for (int step = 0; step < 3000; ++step) {
    const MMatrix start{pick_vector(), pick_vector(), pick_vector()};
    const Vector turn{pick(angles), pick(angles), pick(angles)};
    const bool global = dice() % 2;

    // One turn about each axis whose angle is not 0, each worked out afresh.
    Entity* const reference = step % 2 ? grandchild : first;
    reference->rotmat = start;
    for (int axis = 0; axis < 3; ++axis) {
      const Vector along{axis == 0 ? 1.0f : 0, axis == 1 ? 1.0f : 0, axis == 2 ? 1.0f : 0};
      if (turn[axis] != 0) reference->MQ_Turn(turn[axis], along, global);
    }
    Entity* const turned = step % 2 ? first : grandchild;
    turned->rotmat = start;
    turned->TurnEntity(turn, global);
    ASSERT_EQ(std::memcmp(&turned->rotmat, &reference->rotmat, sizeof(MMatrix)), 0) << "at step " << step;
  }
}

}  // namespace
}  // namespace veltrim
