// Loads each input as a model file that ends in MODEL_SUFFIX, both ways, and does with the result what a game
// would.
#include <sanitizer/allocator_interface.h>
#include <veltrim.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "headless_context.h"
#include "opengl.h"
#include "picture.h"
#include "support/model_files/3ds_files.h"
#include "support/temp_folder.h"

namespace {

constexpr int kScreenSize = 16;

const TempFolder folder;

void Require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "Broken promise: %s\n", promise);
  std::abort();
}

/// The heap may also grow because a table of the driver's does, but not time after time.
Mesh* LoadOrLeaveNothing(decltype(LoadMesh) load, const char* file) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    const std::size_t heap = __sanitizer_get_current_allocated_bytes();
    if (Mesh* mesh = load(file, nullptr)) return mesh;
    if (__sanitizer_get_current_allocated_bytes() <= heap) return nullptr;
    ClearWorld(1, 1);
  }
  Require(false, "a refused file leaves nothing behind");
  return nullptr;
}

void ListTree(Entity* entity, std::vector<Entity*>& entities) {
  entities.push_back(entity);
  for (int index = 1; index <= CountChildren(entity); ++index) ListTree(GetChild(entity, index), entities);
}

bool IsMesh(Entity* entity) { return EntityClass(entity) == std::string_view("Mesh"); }

void CheckTriangles(Mesh* mesh) {
  for (int index = 1; Surface* surface = GetSurface(mesh, index); ++index) {
    const int vertices = CountVertices(surface);
    Require(vertices <= 65536, "16 bits name every vertex of a surface");
    for (int corner = 0; corner < 3 * CountTriangles(surface); ++corner)
      Require(TriangleVertex(surface, corner / 3, corner % 3) < vertices, "every corner is a vertex");
  }
}

void Play(Mesh* mesh, const char* file) {
  constexpr int kLoop = 1, kTransition = 2;
  const int length = AnimLength(mesh);
  for (const float time : {0.0f, 0.4f * length, 1.0f * length}) SetAnimTime(mesh, time, 0);
  Animate(mesh, kLoop, 0.7f, length > 0 ? LoadAnimSeq(mesh, file) : 0, kTransition);
}

void RunFrame(Camera* camera, bool draw) {
  UpdateWorld(1);
  if (draw) RenderWorld();
  Require(glGetError() == GL_NO_ERROR, "drawing raises no GL error");
  CameraPick(camera, kScreenSize / 2, kScreenSize / 2);
  LinePick(-5, 0.3f, -5, 10, 0, 10, 0.5f);
}

void Use(Mesh* model, const char* file, std::size_t file_size) {
  // The slow steps are left to a share of the inputs, chosen so that a finding can be played again.
  const bool draw = file_size % 4 == 0, bake_any_length = file_size % 64 == 0;
  constexpr int kPickTriangles = 2, kQuickToBake = 200;
  std::vector<Entity*> entities;
  ListTree(model, entities);
  Mesh* last_mesh = model;
  for (Entity* entity : entities) {
    if (!IsMesh(entity)) continue;
    CheckTriangles(last_mesh = entity);
    EntityPickMode(entity, kPickTriangles);
  }
  Play(model, file);
  if (last_mesh != model) Play(last_mesh, file);

  Camera* camera = CreateCamera(nullptr);
  PositionEntity(camera, 0, 0, -5, 0);
  RunFrame(camera, draw);

  CopyEntity(model, nullptr);
  CopyMesh(model, nullptr);
  // The last entity is often a bone, whose mesh has to go on without it.
  if (entities.back() != model) FreeEntity(entities.back());
  if (bake_any_length || AnimLength(model) <= kQuickToBake) RepeatMesh(model, nullptr);
  FreeEntity(model);
  RunFrame(camera, draw);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Require(host::OpenHeadlessContext(kScreenSize, kScreenSize), "there is a GL context");
  Graphics3D(kScreenSize, kScreenSize);
  // The seeds name it. Six squares, so that it can be a cube map too.
  host::Picture(12, 2).SavePng(folder.Path("skin.png"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(data, data + size);
  // Otherwise nearly every input that grew or shrank would be refused for its first six bytes.
  if (MODEL_SUFFIX == std::string_view(".3ds")) bytes = model_files::three_ds::WithTrueSize(bytes);
  const std::string file = folder.Write("model" MODEL_SUFFIX, bytes);
  for (const auto load : {LoadMesh, LoadAnimMesh}) {
    if (Mesh* model = LoadOrLeaveNothing(load, file.c_str())) Use(model, file.c_str(), size);
    ClearWorld(1, 1);
  }
  return 0;
}
