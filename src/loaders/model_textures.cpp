#include "loaders/model_textures.h"

#include "core/base/file.h"

namespace veltrim {
namespace {

/// Each costs a search of the disk and of the texture list.
constexpr std::size_t kMostNames = 4096;
/// Other flags, or another spelling of its path, make the same image a further texture.
constexpr std::size_t kMostTexturesOfAnImage = 16;

}  // namespace

ModelTextures::~ModelTextures() {
  while (!keep_ && Texture::tex_list.back() != last_listed_before_) Texture::tex_list.back()->FreeTexture();
}

Texture* ModelTextures::Load(std::string_view name, int flags) {
  const std::pair<std::string, int> key(name, flags);
  if (const auto known = by_name_and_flags_.find(key); known != by_name_and_flags_.end())
    return known->second;
  if (by_name_and_flags_.size() == kMostNames) return nullptr;
  return by_name_and_flags_[key] = LoadImageAt(File::ResourceFilePath(key.first), flags);
}

Texture* ModelTextures::LoadImageAt(std::string path, int flags) {
  std::set<Texture*>& textures = by_image_[File::CanonicalPath(path)];
  if (textures.size() == kMostTexturesOfAnImage) return nullptr;
  return *textures.insert(Texture::LoadResolved(std::move(path), flags)).first;
}

}  // namespace veltrim
