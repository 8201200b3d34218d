/*
 * Times work on one mesh of hills: modelling, picking, building its tree, sliding spheres,
 * smoothing normals and making a shadow. `OnHills` computes a grid of points once and models it
 * into `surface_`. Its subclasses put the timed work in `Step` and whatever must be undone or made
 * ready first in `Prepare`. Grid and sphere check both use `HeightAt`, so they agree on where the
 * ground is.
 */
#include <vector>

#include "workloads/movers.h"
#include "workloads/scenery.h"
#include "workloads/workloads.h"

namespace bench {
namespace {

constexpr float kHalfSide = 100, kHighest = 4;

// The first term stays within 3 and the second within 1, so heights stay within `kHighest`, 4, up
// and down. Whoever changes one must change the other.
float HeightAt(float x, float z) {
  return 3 * std::sin(0.11f * x) * std::cos(0.13f * z) + std::sin(0.5f * x + 0.4f * z);
}

/// The same hills, however many triangles they are cut into.
class OnHills : public Workload {
 protected:
  // Rounds up to a full grid: for 30,000 triangles the root is 122.5, so there are 123 squares to
  // a side, 30,258 triangles and 124 * 124 points.
  explicit OnHills(int triangles) : squares_(std::ceil(std::sqrt(triangles / 2.0))) {
    for (int row = 0; row <= squares_; ++row) {
      for (int column = 0; column <= squares_; ++column) {
        const float x = kHalfSide * (2.f * column / squares_ - 1), z = kHalfSide * (2.f * row / squares_ - 1);
        points_.push_back({x, HeightAt(x, z), z});
      }
    }
    Model(surface_);
    EntityPickMode(hills_, 2);
  }

  void Model(Surface* surface) const {
    for (const auto& [x, y, z] : points_) AddVertex(surface, x, y, z, 0, 0, 0);
    for (int row = 0; row < squares_; ++row) {
      for (int column = 0; column < squares_; ++column) {
        // A row has one point more than it has squares. With 123 squares, row 1 starts at point
        // 124 and the point behind that is 248. The order of the corners decides which way the
        // normals face, and `Smoothing` needs them to point up.
        const int front = row * (squares_ + 1) + column, back = front + squares_ + 1;
        AddTriangle(surface, front, back, back + 1);
        AddTriangle(surface, front, back + 1, front + 1);
      }
    }
  }

  /// Leaves the shape as it is, but makes the engine drop whatever it has derived from it.
  void TouchShape() { VertexCoords(surface_, 0, -kHalfSide, HeightAt(-kHalfSide, -kHalfSide), -kHalfSide); }

  Mesh* const hills_ = CreateMesh(nullptr);
  Surface* const surface_ = CreateSurface(hills_, nullptr);

 private:
  int squares_;  // Along each side.
  std::vector<Triple> points_;
};

class Making : public OnHills {
 public:
  explicit Making(int triangles) : OnHills(triangles) {}

  // Frees the previous mesh outside the timed step, and leaves the newest one for `Check`.
  void Prepare() override {
    if (mesh_) FreeEntity(mesh_);
    mesh_ = CreateMesh(nullptr);
  }
  void Step() override { Model(CreateSurface(mesh_, nullptr)); }
  void Check() override {
    Expect("triangles", CountTriangles(GetSurface(mesh_, 1)), CountTriangles(surface_));
  }

 private:
  Mesh* mesh_ = nullptr;
};

class Picking : public OnHills {
 public:
  Picking(int picks, int triangles) : OnHills(triangles), lines_(picks) {
    // From above any point of the hills to below any other.
    Dice dice;
    const auto anywhere = [&] { return dice.Between(-0.95f * kHalfSide, 0.95f * kHalfSide); };
    // From height 30 down to -8, with both ends within 95 of the middle on each axis. The hills
    // reach out to 100, so every line has to cross them.
    for (Line& line : lines_) line = {{anywhere(), 30, anywhere()}, {anywhere(), -2 * kHighest, anywhere()}};
  }

  void Step() override {
    // Starts again in each step, so that `Check` compares the hits of one step with the number of
    // lines.
    hits_ = 0;
    for (const auto& [from, to] : lines_) {
      hits_ +=
          LinePick(from[0], from[1], from[2], to[0] - from[0], to[1] - from[1], to[2] - from[2], 0) == hills_;
    }
  }

  void Check() override { Expect("hits", hits_, lines_.size()); }

 private:
  struct Line {
    Triple from, to;
  };

  std::vector<Line> lines_;
  int hits_ = 0;
};

/// The first pick after an edit builds the tree.
class Building : public Picking {
 public:
  // With a single line, a step builds the tree once and picks once.
  explicit Building(int triangles) : Picking(1, triangles) {}
  void Prepare() override { TouchShape(); }
};

class Sliding : public OnHills {
 public:
  Sliding(int spheres, int triangles)
      : OnHills(triangles), movers_(spheres, hills_, 0, 0, 70, kHighest + 2 * Movers::kRadius) {
    constexpr int kStepsToLand = 30;
    CreateCamera(nullptr);
    // The camera must exist by now, as `Prepare` renders. Called from this constructor, `Run`
    // reaches the `Prepare` and `Step` of `Sliding`, but would not reach those of a class derived
    // from it.
    Run(kStepsToLand);
  }

  /// A sweep starts where the last frame showed the mover.
  void Prepare() override { RenderWorld(); }
  void Step() override { movers_.Step(); }
  void Check() override { movers_.CheckResting(HeightAt); }

 private:
  Movers movers_;
};

class Smoothing : public OnHills {
 public:
  explicit Smoothing(int triangles) : OnHills(triangles) {}

  void Step() override { UpdateNormals(hills_); }

  // The slope of the hills is at most about 1.15, which leaves a normal's upward part at 0.65 or
  // more, so 0.5 has room to spare.
  void Check() override {
    int upward = 0;
    for (int vertex = 0; vertex < CountVertices(surface_); ++vertex)
      upward += VertexNY(surface_, vertex) > 0.5f;
    Expect("normals that point up", upward, CountVertices(surface_));
  }
};

class Shadowing : public OnHills {
 public:
  explicit Shadowing(int triangles) : OnHills(triangles) {}

  // Frees the old shadow untimed, so that the `reset` in `Step` has nothing to free and only
  // creation is measured.
  void Prepare() override { shadow_.reset(); }
  void Step() override { shadow_.reset(CreateShadow(hills_, false, nullptr)); }
  void Check() override { Expect("shadows", shadow_ != nullptr, 1); }

 private:
  // As a member it is destroyed before `~Workload` clears the world, so the shadow goes while its
  // mesh still exists.
  std::unique_ptr<ShadowObject, void (*)(ShadowObject*)> shadow_{nullptr, FreeShadow};
};

}  // namespace

Maker Modelling(int triangles) { return MakerOf<Making>(triangles); }
Maker LinePicks(int picks, int triangles) { return MakerOf<Picking>(picks, triangles); }
Maker TreeBuilding(int triangles) { return MakerOf<Building>(triangles); }
Maker SlidingSpheres(int spheres, int triangles) { return MakerOf<Sliding>(spheres, triangles); }
Maker NormalSmoothing(int triangles) { return MakerOf<Smoothing>(triangles); }
Maker ShadowCreation(int triangles) { return MakerOf<Shadowing>(triangles); }

}  // namespace bench
