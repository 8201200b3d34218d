#pragma once

#include <gtest/gtest.h>
#include <veltrim.h>

#include "picture.h"
#include "support/modes.h"
#include "support/temp_folder.h"

using host::Picture;
using host::Pixel;

inline constexpr Pixel kBlack{0, 0, 0}, kGrey{128, 128, 128}, kWhite{255, 255, 255};
inline constexpr Pixel kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0};

/// Compares red, green and blue.
testing::AssertionResult IsColor(Pixel actual, Pixel expected, int tolerance = 2);
testing::AssertionResult IsSamePicture(const Picture& actual, const Picture& expected);
/// The entity's world position.
testing::AssertionResult IsAt(Entity* entity, float x, float y, float z, float tolerance = 1e-4f);
int CountPixels(const Picture& picture, Pixel color, int tolerance = 2);

/// Makes the entity full-bright in that colour, and returns it.
Entity* Glowing(Entity* entity, Pixel color);

/// An empty world on a real GL context. A test fails when it leaves a GL error behind.
class SceneTest : public testing::Test {
 protected:
  static constexpr int kWidth = 128, kHeight = 128;

  void SetUp() override;
  void TearDown() override;

  static void Update(int times);
  static Picture Screen() { return Picture::FromScreen(kWidth, kHeight); }
  /// RenderWorld, then the screen.
  static Picture Render();
  static Pixel RenderCentre() { return Render().At(kWidth / 2, kHeight / 2); }

  /// Writes a PNG into the test's folder and returns its path.
  std::string SaveImage(const std::string& name, const Picture& picture) const;

  TempFolder files;
};
