#include "core/base/strings.h"
#include "loaders/readers.h"

namespace veltrim {
namespace {

bool EndsIn(const std::string& file, std::string_view suffix) {
  return Right(file, static_cast<unsigned>(suffix.size())) == suffix;
}

}  // namespace

Mesh* Mesh::LoadAnimMesh(const std::string& file, Entity* parent) {
  if (EndsIn(file, ".md2")) return LoadMD2(file, parent);
  return LoadAnimB3D(file, parent);
}

Mesh* Mesh::LoadMesh(const std::string& file, Entity* parent) {
  const Owned<Mesh> model(LoadAnimMesh(file, nullptr));
  if (!model) return nullptr;
  Owned<Mesh> collapsed = New(parent);
  model->CollapseAnimMesh(collapsed.get());
  return collapsed.release();
}

}  // namespace veltrim
