/*
 * Lists the shadow and stencil commands in one family and the post effect commands in another, for
 * the player to draw from. Entities come from the live census and handles from the held lists, and
 * small wrappers keep track of what a call may move or multiply.
 */
#include "fuzz/lifetimes/assets.h"
#include "fuzz/lifetimes/command.h"

namespace lifetimes {
namespace {

constexpr auto AnyEffect = AnyHeld<PostFX>;
constexpr auto Pass = Between<0, 2>;

// The mesh is registered whether or not the call took it out of the tree; the next census drops it
// again if its parent still lists it.
void AddToStencil(Stencil* stencil, Mesh* mesh, int mode) {
  StencilMesh(stencil, mesh, mode);
  HoldOutsideTree(mesh);
}

/// Each renders its camera once more.
PostFX* NewEffectIfFew(Camera* camera, int passes) {
  // AnyHeld makes an effect only when none is held, so an input never holds more than two.
  return held<PostFX>.size() < 2 ? CreatePostFX(camera, passes) : nullptr;
}

int TargetFormat() { return OneOf({8, 16, 32}); }
float TargetScale() { return OneOf<float>({1, 1, 0.5f, 2, 0, -1}); }

void AfterPass(int) {}
auto PassCallback() { return Flag() ? AfterPass : nullptr; }

}  // namespace

Family EffectCommands() {
  return {
      COMMAND(CreateShadow, AnyMesh, Flag, Always<nullptr>),
      COMMAND(CreateShadow, AnyMesh, Flag, AnyMesh),
      COMMAND(FreeShadow, GivenUp<ShadowObject>),
      COMMAND(ResetShadow),
      COMMAND(CreateStencil),
      COMMAND(AddToStencil, AnyHeld<Stencil>, AnyMesh),
      COMMAND(StencilMode),
      COMMAND(StencilClsColor),
      COMMAND(StencilClsMode),
      COMMAND(StencilAlpha),
      COMMAND(UseStencil, OrNull<AnyHeld<Stencil>>),
  };
}

Family PostEffectCommands() {
  return {
      COMMAND(NewEffectIfFew, AnyCamera, Between<-1, 3>),
      COMMAND(PostFXAddRenderTarget, AnyEffect, Pass, Integer, Flag, TargetFormat, TargetScale),
      COMMAND(PostFXShader, AnyEffect, Pass),
      COMMAND(PostFXShaderPass, AnyEffect, Pass, AnyVariable),
      COMMAND(PostFXBuffer, AnyEffect, Pass, Pass),
      COMMAND(PostFXTexture, AnyEffect, Pass),
      COMMAND(PostFXFunction, AnyEffect, Integer, PassCallback),
  };
}

}  // namespace lifetimes
