/*
 * Sets up a chain of full-screen passes and gives them their textures; nothing is drawn here. Each
 * pass collects a framebuffer, a shader with one integer uniform, a callback and a list of inputs,
 * which the drawing code reads later. Order matters: a buffer can be used as an input only once
 * its source pass has targets, and a uniform is accepted only once its pass has a shader. Textures
 * are shared between the pass that owns them and the inputs that read them.
 */
#include "mesh/effects/post_fx.h"

#include <algorithm>

#include "core/base/truncate.h"
#include "core/gl/features.h"
#include "core/scene/camera.h"
#include "mesh/effects/off_screen.h"
#include "mesh/surface/shader.h"

namespace veltrim {
namespace {

struct TargetFormat {
  GLint internal;
  GLenum channels, type;
};

constexpr TargetFormat kDepthStencil{GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8};

/// As a texture is loaded, whatever a mesh has made of it since.
constexpr gl::Sampling kTextureSampling{GL_LINEAR_MIPMAP_LINEAR, GL_NEAREST, GL_REPEAT, GL_REPEAT};

TargetFormat ColorFormat(int bits) {
  // The channels and type describe client data, and MakeTarget passes none, so only the internal
  // format decides the precision.
  return {bits == 16 ? GL_RGBA16F : bits == 32 ? GL_RGBA32F : GL_RGBA8, GL_RGBA, GL_FLOAT};
}

// Allocates one level with undefined contents. The linear minifying filter is needed because GL's
// default one expects mipmaps, without which the texture would be incomplete.
PostFXPass::SharedName MakeTarget(const TargetFormat& format, int width, int height) {
  auto name = std::make_shared<gl::TextureName>();
  glBindTexture(GL_TEXTURE_2D, name->Get());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, format.internal, width, height, 0, format.channels, format.type, nullptr);
  glBindTexture(GL_TEXTURE_2D, 0);
  return name;
}

GLint LocateInteger(const Shader* shader, const std::string& uniform) {
  return shader ? shader->UniformLocation(uniform.c_str(), {ValueShape::kInteger, 1}) : -1;
}

}  // namespace

PostFX* PostFX::CreatePostFX(Camera* camera, int pass_count) {
  auto fx = std::make_unique<PostFX>();
  fx->camera_ = camera;
  // Copied once, so a later change of the camera's viewport does not move the last pass.
  fx->vx_ = camera->vx, fx->vy_ = camera->vy, fx->vwidth_ = camera->vwidth, fx->vheight_ = camera->vheight;
  // A negative count gives an empty chain, for which Render returns early.
  fx->passes_.resize(std::max(pass_count, 0));
  fx_list.PushBack(fx.get(), fx->list_link_);
  return fx.release();
}

// Null past either end. RunPass relies on this to recognise the last pass.
PostFXPass* PostFX::Pass(int number) {
  return number >= 0 && number < static_cast<int>(passes_.size()) ? &passes_[number] : nullptr;
}

void PostFX::PostFXAddRenderTarget(int pass_no, int count, bool depth, int format, float scale) {
  PostFXPass* pass = Pass(pass_no);
  if (!pass || !camera_ || count < 0 || count > kMaxColorTargets || !gl::features.framebuffers) return;
  // A camera of 800 by 600 at scale 0.5 gets targets of 400 by 300.
  const int width = TruncateToInt(static_cast<float>(camera_->vwidth) * scale);
  const int height = TruncateToInt(static_cast<float>(camera_->vheight) * scale);
  if (!IsImageSize(width, height)) return;

  // Every check comes before this point, so a refused call leaves the earlier targets in place.
  // Replaced textures live on while an input still shares them.
  std::vector<PostFXPass::SharedName> targets(count);
  for (auto& target : targets) target = MakeTarget(ColorFormat(format), width, height);
  if (depth) targets.push_back(MakeTarget(kDepthStencil, width, height));
  pass->targets = std::move(targets);
  pass->target_count = count;
  // With two colour targets and depth, the list is colour, colour, depth, and the index is 2.
  pass->depth_index = depth ? count : 0;
  pass->width = width, pass->height = height;

  // A new framebuffer carries no attachment over from earlier targets, such as a second colour
  // texture when the count drops from 2 to 1.
  pass->framebuffer = {};
  const OffScreen off_screen(pass->framebuffer);
  // Colour textures beyond the draw buffer limit still exist and can be chosen as inputs, but they
  // are not attached.
  const int drawn = std::min(count, gl::features.draw_buffers);
  for (int index = 0; index < drawn; ++index) {
    off_screen.Attach(GL_COLOR_ATTACHMENT0 + index, GL_TEXTURE_2D, pass->targets[index]->Get());
  }
  off_screen.UseColorTargets(drawn);
  if (depth) {
    off_screen.Attach(GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, pass->targets.back()->Get());
  } else {
    off_screen.AttachDepthStencil(DepthRenderbufferFor(*pass));
  }
}

GLuint PostFX::DepthRenderbufferFor(const PostFXPass& pass) {
  // GL draws only where all attachments overlap.
  if (pass.width > depth_width_ || pass.height > depth_height_) {
    // Each side grows separately and never shrinks: 800 by 600 followed by 400 by 900 gives 800 by
    // 900.
    depth_width_ = std::max(depth_width_, pass.width);
    depth_height_ = std::max(depth_height_, pass.height);
    AllocateDepthStencil(depth_renderbuffer_, depth_width_, depth_height_);
  }
  return depth_renderbuffer_.Get();
}

void PostFX::PostFXShader(int pass_no, Shader* shader) {
  PostFXPass* pass = Pass(pass_no);
  if (!pass) return;
  // Locations belong to one program, so the remembered name is looked up again for each new
  // shader. Without a shader it is -1, which BindProgram skips.
  pass->uniform_location = LocateInteger(shader, pass->uniform_name);
  pass->shader = shader;
}

void PostFX::PostFXShaderPass(int pass_no, const char* uniform, int value) {
  PostFXPass* pass = Pass(pass_no);
  if (!pass || !pass->shader) return;
  // A pass keeps one uniform, so a second call replaces the first. The value is sent to GL only
  // when the pass runs.
  pass->uniform_name = uniform;
  pass->uniform_location = LocateInteger(pass->shader, pass->uniform_name);
  pass->uniform_value = value;
}

void PostFX::PostFXFunction(int pass_no, void (*function)(int)) {
  if (PostFXPass* pass = Pass(pass_no)) pass->callback = function;
}

void PostFX::PostFXBuffer(int pass_no, int source_pass, int buffer, int unit) {
  PostFXPass* pass = Pass(pass_no);
  const PostFXPass* source = Pass(source_pass);
  if (!pass || !source || source->targets.empty() || buffer < 0 || buffer > source->target_count) return;
  // Buffer 2 is the texture at index 1. The input takes the texture present now, so targets added
  // to the source pass later do not reach it.
  const auto& name = source->targets[buffer == 0 ? source->depth_index : buffer - 1];
  pass->inputs.push_back({unit, GL_TEXTURE_2D, name, std::nullopt});
}

void PostFX::PostFXTexture(int pass_no, const Texture& texture, int unit, int frame) {
  if (PostFXPass* pass = Pass(pass_no)) {
    pass->inputs.push_back({unit, texture.target, texture.Frame(frame), kTextureSampling});
  }
}

}  // namespace veltrim
