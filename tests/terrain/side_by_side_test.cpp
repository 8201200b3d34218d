#include "support/drawn_kinds.h"
#include "support/scene_fixture.h"

namespace {

constexpr Pixel kBackground{51, 102, 153};

class SideBySideTest : public SceneTest {
 protected:
  /// Either kind may be null. Two cameras show the same view, one above the other, so that what is drawn last
  /// is also followed by what is drawn first.
  static Picture Show(const KindSupplies& supplies, const DrawnKind* left, const DrawnKind* right) {
    ClearWorld(1, 0);
    for (const int y : {0, kHeight / 2}) AddCamera(y);
    RotateEntity(CreateLight(1, nullptr), -30, 20, 0, 0);
    for (const auto& [kind, x] : {std::pair(left, -3.0f), std::pair(right, 3.0f)}) {
      Pivot* place = CreatePivot(nullptr);
      PositionEntity(place, x, 0, 6, 0);
      if (kind) kind->make(supplies, place);
    }
    UpdateWorld(1);
    UpdateWorld(1);
    return Render();
  }

  static void AddCamera(int y) {
    Camera* camera = CreateCamera(nullptr);
    CameraViewport(camera, 0, y, kWidth, kHeight / 2);
    CameraRange(camera, 3, 120);
    CameraClsColor(camera, 0.2f, 0.4f, 0.6f);
    CameraFogMode(camera, 1);
    CameraFogRange(camera, 1, 30);
  }

  /// The left half of one picture and the right half of the other.
  static Picture Join(const Picture& left, const Picture& right) {
    Picture joined(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) joined.At(x, y) = (x < kWidth / 2 ? left : right).At(x, y);
    }
    return joined;
  }
};

TEST_F(SideBySideTest, EveryKindLooksTheSameBesideEveryOther) {
  const KindSupplies supplies(files);
  const std::vector<DrawnKind>& kinds = DrawnKinds();
  std::vector<Picture> alone_left, alone_right;
  for (const DrawnKind& kind : kinds) {
    alone_left.push_back(Show(supplies, &kind, nullptr));
    alone_right.push_back(Show(supplies, nullptr, &kind));
    EXPECT_LT(CountPixels(alone_left.back(), kBackground), kWidth * kHeight - 50)
        << kind.name << " is missing";
  }

  for (std::size_t left = 0; left < kinds.size(); ++left) {
    for (std::size_t right = 0; right < kinds.size(); ++right) {
      EXPECT_TRUE(IsSamePicture(Show(supplies, &kinds[left], &kinds[right]),
                                Join(alone_left[left], alone_right[right])))
          << kinds[left].name << " beside " << kinds[right].name;
    }
  }
}

}  // namespace
