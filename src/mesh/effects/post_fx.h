#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/list.h"
#include "core/base/userdata.h"
#include "core/base/weak_ref.h"
#include "core/gl/names.h"
#include "core/gl/texture_units.h"

namespace veltrim {

class Camera;
class ScreenQuad;
class Shader;
class Texture;

/// One full-screen draw. Its targets are written by the step before it.
struct PostFXPass {
  using SharedName = std::shared_ptr<gl::TextureName>;

  struct Input {
    int unit;
    GLenum target;
    SharedName name;
    std::optional<gl::Sampling> sampling;
  };

  bool HasTargets() const { return framebuffer.Exists(); }

  Shader* shader = nullptr;
  gl::FramebufferName framebuffer;
  std::vector<SharedName> targets;  ///< The colour targets, then the depth texture if there is one.
  int target_count = 0;             ///< Of the colour targets.
  int depth_index = 0;              ///< 0 without a depth texture.
  int width = 0, height = 0;
  std::vector<Input> inputs;
  std::string uniform_name;
  GLint uniform_location = -1;
  int uniform_value = 0;
  void (*callback)(int) = nullptr;
};

/// A chain of passes over one camera's picture. Effects are never freed, and rest once their camera is. A
/// pass or buffer number that does not exist makes a method do nothing.
class PostFX : public HasUserdata<PostFX> {
 public:
  static inline StaticList<PostFX> fx_list;

  // ---- Building the chain (post_fx.cpp)

  static PostFX* CreatePostFX(Camera* camera, int pass_count);

  /// Replaces any earlier targets. `format` is the bits of a float channel, 16 or 32, or else means bytes.
  void PostFXAddRenderTarget(int pass_no, int count, bool depth, int format, float scale);
  void PostFXShader(int pass_no, Shader* shader);
  void PostFXShaderPass(int pass_no, const char* uniform, int value);
  void PostFXFunction(int pass_no, void (*function)(int));
  /// Colour targets count from 1; 0 is the depth texture.
  void PostFXBuffer(int pass_no, int source_pass, int buffer, int unit);
  void PostFXTexture(int pass_no, const Texture& texture, int unit, int frame);

  // ---- Drawing (post_fx_drawing.cpp)

  /// Inside a gl::DrawScope.
  void Render();

 private:
  PostFXPass* Pass(int number);
  GLuint DepthRenderbufferFor(const PostFXPass& pass);
  void RunPass(int number, const ScreenQuad& quad);

  static inline StaticList<PostFX> resting_list_;  // Those without a camera, which frames need not visit.

  WeakRef<Camera> camera_;
  int vx_ = 0, vy_ = 0, vwidth_ = 0, vheight_ = 0;  // Where the last pass draws.
  std::vector<PostFXPass> passes_;
  gl::RenderbufferName depth_renderbuffer_;  // Shared by the passes without a depth texture.
  int depth_width_ = 0, depth_height_ = 0;
  ListLink<PostFX> list_link_;
};

}  // namespace veltrim
