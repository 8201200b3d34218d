#pragma once

#include <vector>

#include "loaders/allowance.h"
#include "loaders/byte_reader.h"
#include "loaders/model_textures.h"
#include "mesh/material/brush.h"

namespace veltrim::b3d {

/// The texture and brush tables of one file. The textures that it had to load go with it, unless it is told
/// to keep them.
class Materials {
 public:
  void ReadTextures(ByteReader& in);
  /// Each brush is paid for from `memory`.
  void ReadBrushes(ByteReader& in, Allowance& memory);
  /// Null for an id outside the table.
  const Brush* FindBrush(int id) const {
    return id >= 0 && id < static_cast<int>(brushes_.size()) ? &brushes_[id] : nullptr;
  }
  void KeepTextures() { loaded_.Keep(); }

 private:
  ModelTextures loaded_;
  std::vector<Texture*> textures_;  // Null for one that counts as absent.
  std::vector<Brush> brushes_;
};

}  // namespace veltrim::b3d
