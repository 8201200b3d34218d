#include <map>

#include "core/base/strings.h"
#include "loaders/allowance.h"
#include "loaders/model_textures.h"
#include "loaders/readers.h"
#include "mesh/model/bone.h"

namespace veltrim {
namespace {

/// Each bone of `mesh` for which FindChild would give a bone of `loaded`, with that bone's keys.
std::vector<std::pair<Bone*, const AnimationKeys*>> MatchBones(Mesh& mesh, Mesh& loaded) {
  std::map<std::string_view, Entity*> by_name;
  for (Entity* child : loaded.child_list())
    child->ForEach(true, [&](Entity& entity) { by_name.emplace(entity.name(), &entity); });
  std::vector<std::pair<Bone*, const AnimationKeys*>> matches;
  mesh.ForEachBone([&](Bone& bone) {
    if (const Bone* namesake = Bone::From(by_name[bone.name()]))
      matches.emplace_back(&bone, &*namesake->keys);
  });
  return matches;
}

}  // namespace

Mesh* Mesh::LoadAnimMesh(const std::string& file, Entity* parent) {
  if (EndsInAnyCase(file, ".3ds")) return load3ds::Load3ds(file, parent);
  if (EndsInAnyCase(file, ".md2")) return loadMD2::LoadMD2(file, parent);
  return LoadAnimB3D(file, parent);
}

Mesh* Mesh::LoadMesh(const std::string& file, Entity* parent) {
  if (EndsInAnyCase(file, ".3ds")) return load3ds::Load3ds(file, parent);
  if (EndsInAnyCase(file, ".x")) return loadX::LoadX(file, parent);
  // The reader's textures go again should the collapse run out of memory.
  ModelTextures textures;
  const Owned<Mesh> model(EndsInAnyCase(file, ".md2")
                              ? loadMD2::LoadMD2(file, nullptr)
                              : LoadAnimB3D(file, nullptr, MeshBrush::on_bare_surfaces));
  if (!model) return nullptr;
  // Brings the first frame of an MD2 model within reach of the collapse.
  model->surface_count = static_cast<int>(model->surfaces.size());
  Owned<Mesh> collapsed = New(parent);
  model->CollapseAnimMesh(collapsed.get());
  textures.Keep();
  return collapsed.release();
}

int Entity::LoadAnimSeq(const std::string& file) {
  const Owned<Mesh> loaded(LoadAnimB3D(file, nullptr));
  Mesh* mesh = Mesh::IfAnimated(this);
  if (!loaded || !mesh || loaded->anim == AnimKind::none) return 0;
  const auto matches = MatchBones(*mesh, *loaded);
  // Any number of bones may share a name, and each gets the keys.
  Allowance key_bytes(kMostKeyBytes);
  for (const auto& [bone, more_keys] : matches) key_bytes.Spend(more_keys->CountBytes());
  const int sequence = key_bytes.Exceeded() ? 0 : AppendSequence(loaded->playback().anim_seqs_last[0]);
  if (sequence == 0) return 0;

  for (const auto& [bone, more_keys] : matches) {
    AnimationKeys& keys = bone->keys.Edit();
    keys.Splice(playback().anim_seqs_first[sequence], *more_keys);
    keys.Resize(playback().anim_seqs_last[0]);
  }
  return sequence;
}

}  // namespace veltrim
