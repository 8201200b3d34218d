#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "mesh/material/texture.h"

namespace veltrim {

/// The textures that one model file names. Those that were not loaded before go with this object, unless it
/// is told to keep them.
class ModelTextures {
 public:
  ModelTextures() = default;
  ModelTextures(const ModelTextures&) = delete;
  ~ModelTextures();

  /// Like Texture::LoadTexture, but null once the file has named too many images, or one in too many ways.
  Texture* Load(std::string_view name, int flags);
  void Keep() { keep_ = true; }

 private:
  Texture* LoadImageAt(std::string path, int flags);

  std::map<std::pair<std::string, int>, Texture*> by_name_and_flags_;
  std::map<std::string, std::set<Texture*>> by_image_;
  const Texture* const last_listed_before_ = Texture::tex_list.back();
  bool keep_ = false;
};

}  // namespace veltrim
