/*
 * Directs GL drawing into a framebuffer and back, and provides the storage and size check for its
 * images. The attach and target calls act on whatever framebuffer is bound, so they belong within
 * the lifetime of the OffScreen that bound it.
 */
#include "mesh/effects/off_screen.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "core/gl/features.h"
#include "core/scene/camera.h"
#include "mesh/effects/shadow_object.h"

namespace veltrim {

OffScreen::OffScreen(gl::FramebufferName& framebuffer) {
  // Saved before the test is switched off, so that the destructor's pop brings it back as it was.
  glPushAttrib(GL_STENCIL_BUFFER_BIT);
  glDisable(GL_STENCIL_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
}

OffScreen::~OffScreen() {
  // Binds the window's buffer, not the previous one, so an OffScreen inside another would end the
  // outer one's drawing too.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPopAttrib();
}

void OffScreen::Attach(GLenum attachment, GLenum image, GLuint texture) const {
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, image, texture, 0);
}

void OffScreen::AttachDepthStencil(GLuint renderbuffer) const {
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, renderbuffer);
}

// A count of 3 selects attachments 0 to 2, and 0 turns colour output off. It must not exceed
// kMaxColorTargets, the size of the array.
void OffScreen::UseColorTargets(int count) const {
  std::array<GLenum, kMaxColorTargets> attachments;
  std::iota(attachments.begin(), attachments.end(), GL_COLOR_ATTACHMENT0);
  glDrawBuffers(count, attachments.data());
  // Older drivers take a framebuffer for incomplete when it could read from an attachment that it lacks.
  glReadBuffer(count > 0 ? GL_COLOR_ATTACHMENT0 : GL_NONE);
}

void AllocateDepthStencil(gl::RenderbufferName& renderbuffer, int width, int height) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.Get());
  // The 8 stencil bits have to agree with kOwnStencilBits, which RenderWithShadows passes on.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
}

bool IsImageSize(int width, int height) {
  return std::min(width, height) > 0 && std::max(width, height) <= gl::features.largest_image;
}

void RenderWithShadows(Camera& camera) {
  camera.Render();
  if (Global::Shadows_enabled) ShadowObject::Update(camera, kOwnStencilBits);
}

}  // namespace veltrim
