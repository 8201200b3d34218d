#pragma once

#include <array>

#include "support/scene_fixture.h"

/// Top left, top right, bottom left, bottom right.
using Quarters = std::array<Pixel, 4>;
inline constexpr Quarters kFourColors{kRed, kGreen, kBlue, kYellow};

/// Square cells of one colour each, row by row.
Picture Cells(int columns, int cell_size, const std::vector<Pixel>& colors);
/// Compares the middle of each quarter of the picture.
testing::AssertionResult HasQuarters(const Picture& picture, const Quarters& expected);

/// A world with a camera at the origin, which looks along +z and sees 45 degrees to each side.
class StageTest : public SceneTest {
 protected:
  void SetUp() override;

  /// A full-bright quad that exactly fills the view.
  static Mesh* Card(Pixel color = kWhite, float distance = 5);

  /// Each call loads a texture of its own.
  Texture* TextureOf(const Picture& picture, int flags = 0);
  Texture* SolidTexture(Pixel color, int flags = 0) { return TextureOf(Picture(2, 2, color), flags); }
  Texture* FourColorTexture(int flags = 0);

  Camera* camera = nullptr;

 private:
  int images_ = 0;
};
