/*
 * Checks the degree functions, Matrix, Quaternion and the projection functions against values
 * worked out by hand or by a second route. Matrices are indexed grid[column][row], with the
 * translation in column 3, and a default Matrix is the identity. Rotations are compared as
 * matrices, because a quaternion and its negative stand for the same turn.
 */
#include <gtest/gtest.h>

#include "core/base/degrees.h"
#include "core/base/matrix.h"
#include "core/base/projection.h"
#include "core/base/quaternion.h"

namespace veltrim {
namespace {

testing::AssertionResult IsNear(const Matrix& actual, const Matrix& expected, float tolerance = 1e-5f) {
  for (int i = 0; i < 16; ++i) {
    // Written as a negation so that a NaN, for which no comparison holds, counts as a difference.
    if (!(std::abs(actual.data()[i] - expected.data()[i]) <= tolerance)) {
      return testing::AssertionFailure()
             << "element " << i << " is " << actual.data()[i] << ", not " << expected.data()[i];
    }
  }
  return testing::AssertionSuccess();
}

Matrix MovedTo(Matrix m, float x, float y, float z) {
  m.grid[3][0] = x, m.grid[3][1] = y, m.grid[3][2] = z;
  return m;
}

Quaternion AboutY(float degrees) { return Quaternion_FromAngleAxis(degrees, 0, 1, 0); }

TEST(DegreeMaths, RoundsTheAngleToAFloatAndKeepsTheSignOfZero) {
  // As a float, 90 degrees in radians lies slightly above the true right angle, so the cosine is a
  // small negative number. With a double it would be about 6e-17.
  EXPECT_FLOAT_EQ(cosdeg(90), -4.3711388e-8f);
  EXPECT_FLOAT_EQ(asindeg(sindeg(30)), 30);
  EXPECT_FLOAT_EQ(atandeg(tandeg(30)), 30);
  EXPECT_EQ(atan2deg(0.0f, -1), 180);
  EXPECT_EQ(atan2deg(-0.0f, -1), -180);
}

TEST(MatrixMaths, MultiplyingByItselfSquares) {
  // Turning (1, 0, 5) by 90 degrees gives (0, 1, 5), and adding (1, 0, 5) gives (1, 1, 10). Both
  // operands are m, so the product must not overwrite elements it has yet to read.
  Matrix m = MovedTo(Matrix::RotationZ(90), 1, 0, 5);
  m.Multiply(m);
  EXPECT_TRUE(IsNear(m, MovedTo(Matrix::RotationZ(180), 1, 1, 10)));
}

// Terms of such different sizes that almost any other order of adding them rounds differently, which would
// also part the 32-bit build from the 64-bit one.
TEST(MatrixMaths, EachElementOfAProductIsSummedFromTheLeft) {
  constexpr float kTerms[] = {1e8f, 1,    -1e8f, 3,     0.5f, -7e4f, 7e4f,  1e-3f,
                              -2,   5e7f, 1,     -5e7f, 9,    1e8f,  -1e8f, 0.25f};
  Matrix a, b;
  // 7 and 16 share no factor, so b gets all sixteen terms in another order, and dividing by 8 is
  // exact.
  for (int i = 0; i < 16; ++i) a.data()[i] = kTerms[i], b.data()[i] = kTerms[(7 * i + 3) % 16] / 8;
  const Matrix product = a * b;
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      float sum = a.grid[0][row] * b.grid[column][0];
      for (int k = 1; k < 4; ++k) sum += a.grid[k][row] * b.grid[column][k];
      EXPECT_EQ(product.grid[column][row], sum) << "column " << column << ", row " << row;
    }
  }
}

TEST(MatrixMaths, TheRigidInverseUndoesRotationAndTranslation) {
  const Matrix m = MovedTo(Matrix::Rotation(10, 20, 30), 1, 2, 3);
  EXPECT_TRUE(IsNear(m.RigidInverse() * m, Matrix{}));
}

TEST(QuaternionMaths, ARotationSurvivesTheTripThroughAQuaternionAlsoAtAHalfTurn) {
  // Each axis has length 7 and its largest component in a different place. At 180 degrees w is
  // about 0, so the way back to a quaternion can't depend on dividing by w.
  const float axes[][3] = {{6, 2, -3}, {-2, 6, 3}, {3, -2, 6}};
  for (const auto& [x, y, z] : axes) {
    for (float angle : {0.0f, 50.0f, 179.8f, 180.0f, 300.0f}) {
      const Matrix m = RotationMatrix(Quaternion_FromAngleAxis(angle, x / 7, y / 7, z / 7));
      EXPECT_TRUE(IsNear(RotationMatrix(RotationQuaternion(m)), m)) << angle << " about " << x;
    }
  }
}

TEST(QuaternionMaths, QuatToMatWritesTheTransposeWithExactZerosAndKeepsTheTranslation) {
  Matrix m = MovedTo(Matrix::Rotation(10, 20, 30), 1, 2, 3);
  QuatToMat(Quaternion_FromAngleAxis(90, 1, 0, 0), m);
  EXPECT_TRUE(IsNear(m, MovedTo(Matrix::RotationX(-90), 1, 2, 3)));
  // IsNear would let a rounding remainder pass, so this zero is compared exactly.
  EXPECT_EQ(m.grid[1][1], 0);
}

TEST(QuaternionMaths, QuatToEulerReadsTheTransposeWithPitchNegated) {
  float pitch, yaw, roll;
  QuatToEuler(RotationQuaternion(Matrix::Rotation(10, 20, 30).TransposedRotation()), pitch, yaw, roll);
  EXPECT_NEAR(pitch, -10, 1e-3);
  EXPECT_NEAR(yaw, 20, 1e-3);
  EXPECT_NEAR(roll, 30, 1e-3);
}

TEST(QuaternionMaths, SlerpTurnsEvenlyAlongTheShorterArc) {
  // From 10 to 290 the shorter way is 80 degrees back, and a quarter of it leads to -10. Ends as
  // close as 10 and 10.05 give the start even at t = 1. 10 and 370 are the same turn with
  // quaternions of opposite sign, and t = 1.5 runs on past 40 to 60.
  const struct {
    float from, to, t, result;
  } cases[] = {{10, 130, 0.25f, 40}, {10, 290, 0.25f, -10}, {10, 11, 0.5f, 10.5f},
               {10, 10.05f, 1, 10},  {10, 370, 0.5f, 10},   {0, 40, 1.5f, 60}};
  for (const auto& [from, to, t, result] : cases) {
    const Matrix m = RotationMatrix(Slerp(AboutY(from), AboutY(to), t));
    EXPECT_TRUE(IsNear(m, Matrix::RotationY(result))) << from << " to " << to;
  }
}

TEST(QuaternionMaths, InterpolateMatrixTakesAFractionOfAnyTurnButAnExactHalfTurn) {
  Matrix out;
  // A quarter of -120 degrees is -30, and the translation is dropped.
  InterpolateMatrix(out, MovedTo(Matrix::RotationX(-120), 1, 2, 3), 0.25f);
  EXPECT_TRUE(IsNear(out, Matrix::RotationX(-30)));
  InterpolateMatrix(out, Matrix{}, 0.7f);
  EXPECT_TRUE(IsNear(out, Matrix{}));

  const Matrix half_turn = MovedTo(RotationMatrix({0, 0, 1, 0}), 1, 2, 3);
  // An exact half turn comes back unchanged, translation included, despite the fraction of 0.5.
  InterpolateMatrix(out, half_turn, 0.5f);
  EXPECT_TRUE(IsNear(out, half_turn, 0));
}

TEST(QuaternionMaths, RotationQuatComposesRollPitchAndYawFromRadians) {
  EXPECT_TRUE(IsNear(RotationMatrix(rotationQuat(Radians(10), Radians(20), Radians(30))),
                     Matrix::RotationZ(-30) * Matrix::RotationX(-10) * Matrix::RotationY(20)));
}

// A right angle of view, from 2 to 6 units away.
const Matrix kPerspective{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -2, -1}, {0, 0, -6, 0}}};
constexpr int kViewport[4] = {10, 20, 200, 100};

TEST(ProjectionMaths, ProjectsToTheWindowAndBack) {
  // This turn puts zeros on the diagonal, so the inversion has to swap rows.
  const Matrix view = MovedTo(RotationMatrix({0.5f, 0.5f, 0.5f, 0.5f}), 0, 0, -5);
  float x, y, z;
  // The view takes the point to (1.5, -1.5, -3), so w is 3 and x / w is 0.5. The window x is then
  // 10 + 200 * 1.5 / 2 = 160, y is 20 + 100 * 0.5 / 2 = 45, and a depth of 0 becomes 0.5.
  ASSERT_TRUE(gluProject(-1.5f, 2, 1.5f, view, kPerspective, kViewport, x, y, z));
  EXPECT_FLOAT_EQ(x, 160);
  EXPECT_FLOAT_EQ(y, 45);
  EXPECT_FLOAT_EQ(z, 0.5f);

  ASSERT_TRUE(gluUnProject(x, y, z, view, kPerspective, kViewport, x, y, z));
  EXPECT_NEAR(x, -1.5f, 1e-4);
  EXPECT_NEAR(y, 2, 1e-4);
  EXPECT_NEAR(z, 1.5f, 1e-4);
}

TEST(ProjectionMaths, FailureLeavesTheOutputsAlone) {
  Matrix flat;
  flat.grid[1][1] = 0;
  // One variable stands for all three outputs, so a write to any of them would show. The projected
  // point has z = 0, which makes w 0 under kPerspective, and `flat` has a column of zeros and thus
  // no inverse.
  float out = 7;
  EXPECT_FALSE(gluProject(1, 1, 0, Matrix{}, kPerspective, kViewport, out, out, out));
  EXPECT_FALSE(gluUnProject(1, 1, 0, flat, kPerspective, kViewport, out, out, out));
  EXPECT_EQ(out, 7);
}

}  // namespace
}  // namespace veltrim
