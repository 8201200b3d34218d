/*
 * Turns model loading into benchmark workloads. Each maker generates a model's bytes in memory;
 * the workload writes them to a temporary folder once, loads that file in every step and compares
 * the triangles found with the expected number. Prepare clears the world, so Check belongs after
 * Step and before the next Prepare.
 */
#include "support/model_files/3ds_files.h"
#include "support/model_files/b3d_files.h"
#include "support/model_files/md2_files.h"
#include "support/model_files/x_files.h"
#include "support/temp_folder.h"
#include "workloads/workloads.h"

namespace bench {
namespace {

int TrianglesBelow(Mesh* mesh) {
  int count = 0;
  if (EntityClass(mesh) == std::string("Mesh")) {
    // Surfaces count from 1, and the first null one ends the loop.
    for (int number = 1; Surface* surface = GetSurface(mesh, number); ++number)
      count += CountTriangles(surface);
  }
  for (int child = 1; child <= CountChildren(mesh); ++child) count += TrianglesBelow(GetChild(mesh, child));
  return count;
}

using Loader = Mesh* (*)(const char*, Entity*);

class Loading : public Workload {
 public:
  Loading(Loader load, const std::string& name, const std::string& bytes, int triangles)
      : load_(load), path_(folder_.Write(name, bytes)), triangles_(triangles) {}

  void Prepare() override { ClearWorld(true, false); }
  void Step() override { model_ = load_(path_.c_str(), nullptr); }
  void Check() override { Expect("triangles", model_ ? TrianglesBelow(model_) : 0, triangles_); }

 private:
  Loader load_;
  // Must stay above path_: members are initialised in this order, and path_ is the result of a
  // write through this folder.
  TempFolder folder_;
  std::string path_;
  int triangles_;
  Mesh* model_ = nullptr;
};

}  // namespace

using namespace model_files;

std::string CharacterFile() { return b3d::SkinnedModel(6, 2 * kCharacterTriangles, 220); }

Maker CharacterLoading() {
  return MakerOf<Loading>(LoadAnimMesh, "model.b3d", CharacterFile(), kCharacterTriangles);
}

// A closed surface of v vertices without holes has 2 * (v - 2) triangles, so 100 vertices should
// load as 196.
Maker Md2Loading(int vertices, int frames) {
  return MakerOf<Loading>(LoadAnimMesh, "model.md2", md2::RipplingModel(vertices, frames),
                          2 * (vertices - 2));
}

Maker B3dLoading(int triangles) {
  return MakerOf<Loading>(LoadAnimMesh, "model.b3d", b3d::SkinnedModel(6, 2 * triangles, 2), triangles);
}

Maker ThreeDsLoading(int columns, int rows) {
  return MakerOf<Loading>(LoadMesh, "model.3ds", three_ds::SheetModel(columns, rows), 2 * columns * rows);
}

Maker XLoading(int columns, int rows) {
  return MakerOf<Loading>(LoadMesh, "model.x", x::SheetModel(columns, rows), 2 * columns * rows);
}

}  // namespace bench
