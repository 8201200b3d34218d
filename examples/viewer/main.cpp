// Shows the model file named on the command line on a turntable, and plays its frames.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "frame_loop.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLoop = 1, kDirectionalLight = 1, kMasked = 4;

/// Scales and moves `holder` so that the shape would be in the middle of a ball of radius 1.
void FitIntoView(Entity* holder, Mesh* shape) {
  const float size[3] = {MeshWidth(shape), MeshHeight(shape), MeshDepth(shape)};
  float low[3] = {INFINITY, INFINITY, INFINITY};
  for (int index = 1; Surface* surface = GetSurface(shape, index); ++index) {
    for (int vertex = 0; vertex < CountVertices(surface); ++vertex) {
      low[0] = std::min(low[0], VertexX(surface, vertex));
      low[1] = std::min(low[1], VertexY(surface, vertex));
      low[2] = std::min(low[2], VertexZ(surface, vertex));
    }
  }
  const float scale = 2 / std::hypot(size[0], size[1], size[2]);
  const auto centred = [&](int axis) { return -scale * (low[axis] + size[axis] / 2); };
  ScaleEntity(holder, scale, scale, scale, 0);
  PositionEntity(holder, centred(0), centred(1), centred(2), 0);
}

/// MD2 models, and many others, come with their skin in an image of the same name.
void PutOnSkin(Mesh* model, fs::path file) {
  for (const char* extension : {".png", ".jpg", ".bmp", ".tga"}) {
    if (!fs::exists(file.replace_extension(extension))) continue;
    EntityTexture(model, LoadTexture(file.string().c_str(), kMasked), 0, 0, 1);
    return;
  }
}

void PlayAll(Entity* entity, float frames_per_second) {
  if (AnimLength(entity) > 0) Animate(entity, kLoop, frames_per_second / host::kStepsPerSecond, 0, 0);
  for (int index = 1; index <= CountChildren(entity); ++index)
    PlayAll(GetChild(entity, index), frames_per_second);
}

Camera* CreateStudio() {
  Camera* camera = CreateCamera(nullptr);
  PositionEntity(camera, 0, 0.6f, -3.4f, 0);
  RotateEntity(camera, -10, 0, 0, 0);
  CameraZoom(camera, 1.7f);
  CameraClsColor(camera, 0.16f, 0.18f, 0.22f);
  RotateEntity(CreateLight(kDirectionalLight, nullptr), -30, -30, 0, 0);
  return camera;
}

host::Scene BuildScene(const std::vector<std::string>& arguments) {
  const char* file = arguments[0].c_str();
  const fs::path extension = fs::path(file).extension();
  const bool is_md2 = extension == ".md2";

  Pivot* turntable = CreatePivot(nullptr);
  Pivot* upright = CreatePivot(turntable);
  Pivot* holder = CreatePivot(upright);
  if (is_md2) RotateEntity(upright, 90, -90, 0, 0);

  // The static mesh has the whole hierarchy in one piece, which makes it the one to measure.
  Mesh* shape = LoadMesh(file, nullptr);
  Mesh* model = !shape ? nullptr : extension == ".x" ? LoadMesh(file, holder) : LoadAnimMesh(file, holder);
  if (!model) {
    std::fprintf(stderr, "%s cannot be read as a model\n", file);
    return {};
  }
  FitIntoView(holder, shape);
  FreeEntity(shape);
  PutOnSkin(model, file);
  PlayAll(model, is_md2 ? 10 : 30);

  return {CreateStudio(), [=](float seconds) { RotateEntity(turntable, 0, 20 * seconds, 0, 0); }};
}

}  // namespace

int main(int argc, char** argv) {
  return host::Run({"viewer",
                    {"MODEL"},
                    BuildScene,
                    "Shows a model file (B3D, MD2, 3DS or .x) on a turntable, and plays its animation."},
                   argc, argv);
}
