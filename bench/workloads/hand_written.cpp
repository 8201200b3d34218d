/*
 * Draws 5,000 lit cubes with plain fixed-function OpenGL, as the frame F against which the costs
 * are measured. The constructor places the cubes, uploads one cube's vertices and sets the GL
 * state once. A step then only loads matrices and colours, skips cubes outside the frustum and
 * draws the rest from the shared buffers. It relies on that state and those bindings still being
 * in place, so nothing else may change them between steps.
 */
#include <algorithm>
#include <vector>

#include "opengl.h"
#include "workloads/scenery.h"
#include "workloads/workloads.h"

namespace bench {
namespace {

using Matrix = std::array<float, 16>;
using Plane = std::array<float, 4>;

constexpr int kCubes = 5000;
// The distance from the centre of a cube that reaches from -1 to 1 to its corner: the root of 3,
// rounded up.
constexpr float kCubeRadius = 1.7321f;
constexpr float kRadiansPerDegree = 0.017453293f;
constexpr float kHalfHeight = static_cast<float>(kHeight) / kWidth;  // At the near plane, which is 2 wide.

// Matrices are stored column by column, as GL expects, and the product applies `b` first.
Matrix Product(const Matrix& a, const Matrix& b) {
  Matrix product;
  for (int column = 0; column < 16; column += 4) {
    for (int row = 0; row < 4; ++row) {
      product[column + row] = a[row] * b[column] + a[4 + row] * b[column + 1] + a[8 + row] * b[column + 2] +
                              a[12 + row] * b[column + 3];
    }
  }
  return product;
}

/// In eye space, with the normals pointing inwards.
std::array<Plane, 6> FrustumPlanes() {
  // The normals need length 1 for `Sees` to compare distances. With a half height of 0.75, `up` is
  // 0.8 and `back` is -0.6. The sides lie at 45 degrees, because the near plane reaches 1 to each
  // side at distance 1.
  const float side = std::sqrt(0.5f), up = 1 / std::hypot(1.f, kHalfHeight), back = -kHalfHeight * up;
  return {{{side, 0, -side, 0},
           {-side, 0, -side, 0},
           {0, up, back, 0},
           {0, -up, back, 0},
           {0, 0, -1, -1},
           {0, 0, 1, kFarRange}}};
}

class HandWritten : public Workload {
 public:
  HandWritten() {
    Dice dice;
    for (Cube& cube : cubes_) {
      const auto [x, y, z] = dice.PlaceInView();
      // GL looks along negative z, hence the sign. The matrix only moves the cube.
      cube = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, -z, 1}, dice.Color()};
    }
    UploadCube();
    SetState();
  }

  // Turns colour material off again so that it does not tint what a later workload draws in the
  // same context.
  ~HandWritten() override {
    glDisable(GL_COLOR_MATERIAL);
    glDeleteBuffers(2, buffers_);
  }

  void Step() override {
    const float yaw = SwayAt(frame_++) * kRadiansPerDegree, c = std::cos(yaw), s = std::sin(yaw);
    const Matrix view{c, 0, s, 0, 0, 1, 0, 0, -s, 0, c, 0, 0, 0, 0, 1};
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadMatrixf(view.data());
    // GL transforms a light's position by the modelview matrix of the moment, so this belongs
    // after the view is loaded and before the first cube replaces it.
    SendLight();

    drawn_ = 0;
    for (const Cube& cube : cubes_) {
      const Matrix model_view = Product(view, cube.matrix);
      // The last column of the matrix holds the cube's centre in eye space.
      if (!Sees(&model_view[12])) continue;
      glColor3fv(cube.color.data());
      glLoadMatrixf(model_view.data());
      glDrawElements(GL_TRIANGLES, 3 * kCubeTriangles, GL_UNSIGNED_SHORT, nullptr);
      ++drawn_;
    }
    glFlush();
  }

  void Check() override { Expect("cubes in view", drawn_, kCubes); }
  int TrianglesDrawn() override { return kCubes * kCubeTriangles; }

 private:
  struct Cube {
    Matrix matrix;
    Triple color;
  };
  struct Vertex {
    Triple position, normal;
  };

  bool Sees(const float* centre) const {
    // A cube counts as outside only when its whole sphere is beyond a plane. Against the near
    // plane, a centre at z = 1 gives -1 - 1 = -2, below -1.7321, so it is skipped; one at z = 0
    // gives -1 and is kept.
    return std::all_of(planes_.begin(), planes_.end(), [&](const Plane& plane) {
      return plane[0] * centre[0] + plane[1] * centre[1] + plane[2] * centre[2] + plane[3] > -kCubeRadius;
    });
  }

  static void SendLight() {
    const float pitch = kLightPitch * kRadiansPerDegree, yaw = kLightYaw * kRadiansPerDegree;
    // The 0 at the end makes the light directional.
    const float towards[] = {std::sin(yaw) * std::cos(pitch), -std::sin(pitch),
                             std::cos(yaw) * std::cos(pitch), 0};
    glLightfv(GL_LIGHT0, GL_POSITION, towards);
  }

  void UploadCube() {
    constexpr float kSquare[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    std::vector<Vertex> vertices;
    std::vector<GLushort> indices;
    // Corners are not shared between faces, since their normals differ: 24 vertices and 36
    // indices. Face 3, for example, has axis 1 and sign 1, so it is the one at y = 1.
    for (int face = 0; face < 6; ++face) {
      const int axis = face / 2;
      const float sign = face % 2 ? 1 : -1;
      for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * face + corner);
      for (const auto& corner : kSquare) {
        Vertex& vertex = vertices.emplace_back();
        vertex.position[axis] = vertex.normal[axis] = sign;
        // The sign mirrors the negative faces, so that all six run anticlockwise seen from
        // outside. Without it, culling would drop three of them.
        vertex.position[(axis + 1) % 3] = corner[0] * sign;
        vertex.position[(axis + 2) % 3] = corner[1];
      }
    }
    glGenBuffers(2, buffers_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
  }

  static void SetState() {
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Must match the planes of `FrustumPlanes`, or cubes would be skipped that should be seen.
    glFrustum(-1, 1, -kHalfHeight, kHalfHeight, 1, kFarRange);
    // Stays selected, as `Step` loads its matrices without choosing a mode.
    glMatrixMode(GL_MODELVIEW);
    for (const GLenum on : {GL_LIGHTING, GL_LIGHT0, GL_COLOR_MATERIAL, GL_DEPTH_TEST, GL_CULL_FACE})
      glEnable(on);
    glDisable(GL_FOG);
    // An enabled colour array would take the place of the `glColor3fv` before each cube.
    glDisableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    // The pointers are offsets into the buffer bound at this moment, so `UploadCube` has to come
    // first.
    glVertexPointer(3, GL_FLOAT, sizeof(Vertex), nullptr);
    glNormalPointer(GL_FLOAT, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  }

  std::vector<Cube> cubes_{kCubes};
  const std::array<Plane, 6> planes_ = FrustumPlanes();
  GLuint buffers_[2] = {};
  int frame_ = 0, drawn_ = 0;
};

}  // namespace

Maker HandWrittenFrame() { return MakerOf<HandWritten>(); }

}  // namespace bench
