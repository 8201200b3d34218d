#pragma once

#include <vector>

#include "loaders/byte_reader.h"
#include "mesh/material/brush.h"

namespace veltrim::b3d {

/// The texture and brush tables of one file. The textures that it had to load go with it, unless it is told
/// to keep them.
class Materials {
 public:
  Materials() = default;
  Materials(const Materials&) = delete;
  ~Materials();

  void ReadTextures(ByteReader& in);
  void ReadBrushes(ByteReader& in);
  /// Null for an id outside the table.
  const Brush* FindBrush(int id) const {
    return id >= 0 && id < static_cast<int>(brushes_.size()) ? &brushes_[id] : nullptr;
  }
  void KeepTextures() { keep_textures_ = true; }

 private:
  std::vector<Texture*> textures_;
  std::vector<Brush> brushes_;
  const Texture* const last_listed_before_ = Texture::tex_list.back();
  bool keep_textures_ = false;
};

}  // namespace veltrim::b3d
