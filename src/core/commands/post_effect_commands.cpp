/*
 * Sets up post effects pass by pass: render targets, shaders, input buffers and textures, and an
 * optional host function. The effects run at the end of a frame, after the cameras and shadows
 * have been drawn, in the order of the effect list.
 */
#include "core/commands/command.h"
#include "mesh/effects/post_fx.h"

PostFX* CreatePostFX(Camera* cam, int passes) {
  return Guarded([&] { return PostFX::CreatePostFX(cam, passes); });
}

void PostFXAddRenderTarget(PostFX* fx, int pass_no, int count, int depth, int format, float scale) {
  Guarded([&] { fx->PostFXAddRenderTarget(pass_no, count, depth, format, scale); });
}

void PostFXShader(PostFX* fx, int pass_no, Shader* shader) {
  Guarded([&] { fx->PostFXShader(pass_no, shader); });
}

void PostFXShaderPass(PostFX* fx, int pass_no, const char* name, int value) {
  Guarded([&] { fx->PostFXShaderPass(pass_no, name, value); });
}

void PostFXBuffer(PostFX* fx, int pass_no, int source_pass, int target, int unit) {
  Guarded([&] { fx->PostFXBuffer(pass_no, source_pass, target, unit); });
}

// The texture is dereferenced here and must not be null, while PostFXShader hands its shader on as
// a pointer.
void PostFXTexture(PostFX* fx, int pass_no, Texture* tex, int unit, int frame) {
  Guarded([&] { fx->PostFXTexture(pass_no, *tex, unit, frame); });
}

void PostFXFunction(PostFX* fx, int pass_no, void (*function)(int)) { fx->PostFXFunction(pass_no, function); }

VELTRIM_USERDATA_COMMANDS(PostFX, PostFX)
