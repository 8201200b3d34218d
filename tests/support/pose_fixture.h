#pragma once

#include "support/stage_fixture.h"

/// Finds out where posed vertices are drawn, which no command tells. The camera looks at the plane z = 0, of
/// which it sees x and y from -8 to 8.
class PoseTest : public StageTest {
 protected:
  struct Rectangle {
    float left, right, bottom, top;
  };

  void SetUp() override;

  /// A square from -1 to 1 at the origin.
  static Mesh* Square() { return CreateQuad(nullptr); }
  /// The same, with every vertex bound to one bone, which is its first child.
  static Mesh* SkinnedSquare();

  /// Renders, and compares the box around all that is drawn.
  static testing::AssertionResult Covers(const Rectangle& expected);
  static testing::AssertionResult ShowsSquareAt(float x, float y) {
    return Covers({x - 1, x + 1, y - 1, y + 1});
  }
};
