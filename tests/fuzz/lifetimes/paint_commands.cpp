/*
 * Lists the commands that color entities, meshes, surfaces and brushes, and those that make,
 * change and copy textures. Both families share the list of held textures, so a texture can be
 * freed while a brush or an entity that was given it lives on. How a texture is marked when made
 * decides whether it stays held after the loaded ones are gone.
 */
#include "fuzz/lifetimes/assets.h"
#include "fuzz/lifetimes/command.h"

namespace lifetimes {
namespace {

// Runs through every combination of the lowest six bits, as Flags does for eight.
constexpr auto Effects = Between<0, 63>;
constexpr auto Flags = Between<0, 255>;
// Includes 0, so a texture may be asked for without any width or height.
constexpr auto Size = Between<0, 8>;
constexpr auto TextureOrNull = OrNull<AnyHeld<Texture>>;

const char* FilterText() { return OneOf<const char*>({"", "cube", "square"}); }

/// The buffer has no byte to spare, so that the sanitizer sees an overrun.
template <void (*kCopy)(Texture*, unsigned char*, int)>
void WithBuffer(Texture* texture, int frame) {
  // Four bytes are set aside for each pixel, so a 4 by 4 texture gets 64. The size is read from
  // the texture at each call, since held textures differ.
  std::vector<unsigned char> pixels(4 * TextureWidth(texture) * TextureHeight(texture), 200);
  kCopy(texture, pixels.data(), frame);
}

}  // namespace

// EntityTexture has a second entry, for meshes only and with its last argument fixed at 0, so that
// this case comes up more often.
Family PaintCommands() {
  return {
      COMMAND(EntityColor),
      COMMAND(EntityColor2),
      COMMAND(EntityAlpha),
      COMMAND(EntityShininess),
      COMMAND(EntityBlend),
      COMMAND(EntityFX, AnyEntity, Effects),
      COMMAND(EntityTexture, AnyEntity, TextureOrNull),
      COMMAND(EntityTexture, AnyMesh, TextureOrNull, Integer, Always<0>),
      COMMAND(PaintEntity),
      COMMAND(PaintMesh, AnyMesh),
      COMMAND(PaintSurface),
      COMMAND(GetEntityBrush),
      COMMAND(GetSurfaceBrush),
      COMMAND(CreateBrush),
      COMMAND(LoadBrush, AnyImage, Flags),
      COMMAND(FreeBrush, GivenUp<Brush>),
      COMMAND(BrushColor),
      COMMAND(BrushAlpha),
      COMMAND(BrushShininess),
      COMMAND(BrushBlend),
      COMMAND(BrushFX, AnyHeld<Brush>, Effects),
      COMMAND(BrushTexture, AnyHeld<Brush>, TextureOrNull),
      COMMAND(GetBrushTexture),
  };
}

// Plain loads stay unmarked and are dropped by ForgetLoadedTextures, while created textures and
// materials are kept. The entry with a fixed size of 4 by 4 is there because Size alone would give
// that pair only about once in 81 draws.
Family TextureCommands() {
  return {
      COMMAND(LoadTexture, AnyImage, Flags),
      COMMAND(LoadAnimTexture, AnyImage, Flags),
      COMMAND(kMarked<AsCreated, CreateTexture>, Size, Size, Flags),
      COMMAND(kMarked<AsCreated, CreateTexture>, Always<4>, Always<4>, Flags),
      COMMAND(kMarked<AsMaterial, LoadMaterial>, AnyImage, Flags),
      COMMAND(FreeTexture, GivenUp<Texture>),
      COMMAND(TextureFilter, FilterText, Flags),
      COMMAND(ClearTextureFilters),
      COMMAND(TextureName),
      COMMAND(TextureBlend),
      COMMAND(TextureCoords),
      COMMAND(ScaleTexture),
      COMMAND(PositionTexture),
      COMMAND(RotateTexture),
      COMMAND(SetCubeFace),
      COMMAND(SetCubeMode),
      COMMAND(WithBuffer<BufferToTex>),
      COMMAND(WithBuffer<TexToBuffer>),
      COMMAND(BackBufferToTex),
      COMMAND(CameraToTex, AnyHeld<Texture>, AnyCamera),
      COMMAND(DepthBufferToTex, AnyHeld<Texture>, OrNull<AnyCamera>),
  };
}

}  // namespace lifetimes
