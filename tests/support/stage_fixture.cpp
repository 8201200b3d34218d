/*
 * Paints test pictures, turns them into textures by way of PNG files, and checks rendered quarters
 * against expected colours.
 */
#include "support/stage_fixture.h"

Picture Cells(int columns, int cell_size, const std::vector<Pixel>& colors) {
  // The rows follow from the number of colours, which should be a multiple of `columns`: 4 colours
  // in 2 columns of 16-pixel cells give 32 x 32.
  Picture picture(columns * cell_size, static_cast<int>(colors.size()) / columns * cell_size);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x)
      picture.At(x, y) = colors[y / cell_size * columns + x / cell_size];
  }
  return picture;
}

testing::AssertionResult HasQuarters(const Picture& picture, const Quarters& expected) {
  for (int i = 0; i < 4; ++i) {
    const Pixel middle =
        picture.At(picture.width * (1 + i % 2 * 2) / 4, picture.height * (1 + i / 2 * 2) / 4);
    if (auto result = IsColor(middle, expected[i]); !result) return result << " in quarter " << i;
  }
  return testing::AssertionSuccess();
}

void StageTest::SetUp() {
  // Must come first: it sets up the context and graphics that the camera needs.
  SceneTest::SetUp();
  camera = CreateCamera(nullptr);
}

Mesh* StageTest::Card(Pixel color, float distance) {
  Mesh* card = CreateQuad(nullptr);
  // At distance d the view reaches d to each side, so a quad from -1 to 1 is scaled by d.
  ScaleEntity(card, distance, distance, 1, 0);
  PositionEntity(card, 0, 0, distance, 0);
  return Glowing(card, color);
}

Texture* StageTest::TextureOf(const Picture& picture, int flags) {
  // The counter gives each picture its own file, so no call overwrites an earlier image.
  return LoadTexture(SaveImage("image" + std::to_string(++images_) + ".png", picture).c_str(), flags);
}

Texture* StageTest::FourColorTexture(int flags) {
  return TextureOf(Cells(2, 16, {kFourColors.begin(), kFourColors.end()}), flags);
}
