#pragma once

#include "core/gl/names.h"

namespace veltrim {

class Camera;

inline constexpr int kMaxColorTargets = 9;

/// Sends drawing into a framebuffer for as long as it exists, and then back to the window. A stencil mask
/// lives in the window's buffer, so its test is set aside meanwhile. GL's attribute stack keeps the stencil
/// state, which core/gl's record does not hold, and the framebuffer binding is raw GL as well.
class OffScreen {
 public:
  explicit OffScreen(gl::FramebufferName& framebuffer);
  ~OffScreen();
  OffScreen(const OffScreen&) = delete;
  OffScreen& operator=(const OffScreen&) = delete;

  /// `image` is GL_TEXTURE_2D or a cube face. The name 0 takes the attachment away.
  void Attach(GLenum attachment, GLenum image, GLuint texture) const;
  void AttachDepthStencil(GLuint renderbuffer) const;
  /// Draws into that many colour attachments, at most gl::features.draw_buffers.
  void UseColorTargets(int count) const;
};

/// Of the depth and stencil storage that the engine gives its own framebuffers.
inline constexpr int kOwnStencilBits = 8;

/// Gives a renderbuffer new depth and stencil storage.
void AllocateDepthStencil(gl::RenderbufferName& renderbuffer, int width, int height);

/// Whether GL can hold an image of that size.
bool IsImageSize(int width, int height);

/// A camera's pass and then its shadows, into a framebuffer of the engine's own. Inside a gl::DrawScope.
void RenderWithShadows(Camera& camera);

}  // namespace veltrim
