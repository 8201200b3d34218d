#pragma once

#include <map>
#include <optional>
#include <string>

#include "loaders/3ds/chunks.h"
#include "loaders/model_textures.h"
#include "mesh/material/brush.h"

namespace veltrim::load3ds {

/// The materials of one file, as far as it has been read.
class Materials {
 public:
  Materials(ByteReader& stream, ModelTextures& textures) : stream_(stream), textures_(textures) {}

  /// Reads what the chunk holds ahead of its sub-chunks. False, with nothing read, for a chunk that is of no
  /// use to a material.
  bool Read(ChunkId id);
  /// The first material of that name, or null. Valid until the next Read.
  const Brush* Find(std::string_view name) const;

 private:
  void ReadBrushBlock();
  void ReadDiffuseColor();
  void ReadMap(int layer);
  void LoadMap();
  bool ReadMapSetting(float Texture::*setting);

  ByteReader& stream_;
  ModelTextures& textures_;
  std::map<std::string, Brush, std::less<>> earlier_;
  std::optional<Brush> brush_;  // The latest material, whose name may be yet to come.
  int layer_ = 1;
  Texture* texture_ = nullptr;  // Null until the present map has named its file.
};

}  // namespace veltrim::load3ds
