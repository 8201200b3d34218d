/*
 * Fills the texture table and then the brush table of a B3D model. A brush names its textures by
 * their place in the first table, so ReadTextures has to come before ReadBrushes: an id that is
 * not in the table yet leaves its layer without a texture. What the file has beyond the layers of
 * a Brush is read past.
 */
#include "loaders/b3d/materials.h"

#include "loaders/b3d/chunks.h"

namespace veltrim::b3d {
namespace {

constexpr int kSecondCoordinateSet = 0x10000;
/// Every surface gets a copy of its brush.
constexpr std::size_t kLongestBrushName = 256;
constexpr double kAngleToDegrees = 57.29577791868205;

struct B3dTextureEntry {
  struct Settings {
    std::int32_t flags, blend;
    float u_pos, v_pos, u_scale, v_scale, rotation;
  };

  std::string_view file;
  Settings settings;
};

}  // namespace

void Materials::ReadTextures(ByteReader& in) {
  while (ListGoesOn(in)) {
    const auto [file, settings] = B3dTextureEntry{in.ReadCString(), in.Read<B3dTextureEntry::Settings>()};
    // The entry is added even when it is null, so that later ids still match their textures.
    Texture* texture = textures_.emplace_back(loaded_.Load(file, settings.flags & ~kSecondCoordinateSet));
    if (!texture) continue;
    texture->coords = settings.flags & kSecondCoordinateSet ? 1 : 0;
    texture->blend = settings.blend;
    texture->u_pos = settings.u_pos;
    texture->v_pos = settings.v_pos;
    texture->u_scale = settings.u_scale;
    texture->v_scale = settings.v_scale;
    texture->angle = static_cast<float>(settings.rotation * kAngleToDegrees);
  }
}

void Materials::ReadBrushes(ByteReader& in, Allowance& memory) {
  const int slots = std::max(in.ReadInt(), 0), layers = std::min(slots, Brush::kLayers);
  while (ListGoesOn(in)) {
    memory.Spend(MemoryCost::brush);
    Brush& brush = brushes_.emplace_back();
    brush.SetName(in.ReadCString().substr(0, kLongestBrushName));
    for (float* value : {&brush.red, &brush.green, &brush.blue, &brush.alpha, &brush.shininess})
      *value = in.ReadFloat();
    brush.blend = in.ReadInt();
    brush.fx = in.ReadInt();
    brush.layer_count = layers;
    for (int layer = 0; layer < layers; ++layer) {
      // Read as unsigned, an id of -1 becomes 4294967295 and fails the one comparison below.
      const auto id = in.Read<std::uint32_t>();
      if (id < textures_.size()) brush.BrushTexture(textures_[id], 0, layer);
    }
    // Without this, a brush with more slots than layers would have its leftover ids, 4 bytes each,
    // read as the next brush's name.
    in.Skip(std::uint64_t{sizeof(std::int32_t)} * (slots - layers));
  }
}

}  // namespace veltrim::b3d
