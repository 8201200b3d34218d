/*
 * Builds brushes from chunks that arrive one by one, each acting on the material or map begun
 * last. A new material chunk files the previous brush under its name. A map chunk picks the layer,
 * its file name loads the texture, and later settings go to that texture.
 */
#include "loaders/3ds/materials.h"

namespace veltrim::load3ds {

bool Materials::Read(ChunkId id) {
  if (!brush_ && id != ChunkId::material) return false;
  switch (id) {
    case ChunkId::material: ReadBrushBlock(); return true;
    case ChunkId::material_name: brush_->SetName(stream_.ReadCString()); return true;
    case ChunkId::diffuse_color: ReadDiffuseColor(); return true;
    case ChunkId::ambient_color:
    case ChunkId::specular_color:
    // The value inside arrives as its own chunk, is refused below and skipped by the caller.
    case ChunkId::shininess: return true;
    case ChunkId::texture_map_1: ReadMap(0); return true;
    case ChunkId::texture_map_2: ReadMap(1); return true;
    case ChunkId::map_file: LoadMap(); return true;
    case ChunkId::map_u_scale: return ReadMapSetting(&Texture::u_scale);
    case ChunkId::map_v_scale: return ReadMapSetting(&Texture::v_scale);
    case ChunkId::map_u_offset: return ReadMapSetting(&Texture::u_pos);
    case ChunkId::map_v_offset: return ReadMapSetting(&Texture::v_pos);
    case ChunkId::map_rotation: return ReadMapSetting(&Texture::angle);
    default: return false;
  }
}

const Brush* Materials::Find(std::string_view name) const {
  if (const auto found = earlier_.find(name); found != earlier_.end()) return &found->second;
  return brush_ && brush_->name() == name ? &*brush_ : nullptr;
}

void Materials::ReadBrushBlock() {
  // The name comes after the material's start, so the brush is filed only now. Of two with one
  // name, the first stays.
  if (brush_) earlier_.try_emplace(brush_->name(), *brush_);
  brush_ = Brush();
}

void Materials::ReadDiffuseColor() {
  const std::optional<ChunkHeader3ds> chunk = ReadChunk(stream_);
  if (!chunk) return;
  if (const auto color = ReadRGB(stream_, *chunk)) brush_->BrushColor(color->red, color->green, color->blue);
}

void Materials::ReadMap(int layer) {
  layer_ = layer;
  // Otherwise settings ahead of the new file name would alter the previous map's texture.
  texture_ = nullptr;
}

void Materials::LoadMap() {
  texture_ = textures_.Load(stream_.ReadCString(), TextureFlag::masked);
  brush_->BrushTexture(texture_, 0, layer_);
}

bool Materials::ReadMapSetting(float Texture::*setting) {
  // Without a texture the value stays unread, and false lets the caller skip it.
  if (texture_) texture_->*setting = stream_.ReadFloat();
  return texture_ != nullptr;
}

}  // namespace veltrim::load3ds
