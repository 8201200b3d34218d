/*
 * Fills textures from client memory, from the window or from a camera's view, and reads colour
 * textures back. The texture's size, kind and face are checked first, then its storage is replaced
 * if it holds the wrong kind of data. Window copies go straight into that storage, while camera
 * views are drawn through the texture's own framebuffer and then get fresh mipmaps. The storage
 * field links these steps, so whatever replaces the image must also update it.
 */
#include <vector>

#include "core/gl/draw_scope.h"
#include "core/gl/features.h"
#include "core/scene/camera.h"
#include "mesh/effects/off_screen.h"
#include "mesh/material/image.h"
#include "mesh/material/texture.h"

namespace veltrim {
namespace {

/// GL renders bottom row first, so the faces above and below change places against those of an image file.
constexpr GLenum kRenderedCubeFaces[6] = {Texture::kCubeFaces[0], Texture::kCubeFaces[1],
                                          Texture::kCubeFaces[2], Texture::kCubeFaces[3],
                                          Texture::kCubeFaces[5], Texture::kCubeFaces[4]};

/// The image that a copy fills: the texture's own or its chosen face. GL_NONE when there can be no such
/// image.
GLenum ImageToFill(const Texture& texture, const GLenum (&faces)[6]) {
  if (!IsImageSize(texture.width, texture.height)) return GL_NONE;
  if (texture.target == GL_TEXTURE_2D) return GL_TEXTURE_2D;
  const bool is_cube = texture.target == GL_TEXTURE_CUBE_MAP && texture.width == texture.height;
  // Face 4 picks entry 4 of the given table, which is kCubeFaces[4] for uploaded pixels but
  // kCubeFaces[5] for rendered ones.
  return is_cube && texture.cube_face >= 0 && texture.cube_face < 6 ? faces[texture.cube_face] : GL_NONE;
}

void ProvideColorStorage(Texture& texture, GLenum image) {
  // Existing colour storage is kept. Depth storage has to go first, since it cannot serve as a
  // colour attachment or receive a colour copy.
  if (texture.storage == Texture::Storage::kColor) return;
  const std::vector<unsigned char> black = RgbaBuffer(texture.width, texture.height);
  Texture::Upload(texture.target, texture.gl_id()).Rgba(image, texture.width, texture.height, black.data());
  texture.storage = Texture::Storage::kColor;
}

void ProvideDepthStorage(Texture& texture) {
  if (texture.storage == Texture::Storage::kDepth) return;
  const Texture::Upload bound(GL_TEXTURE_2D, texture.gl_id());
  // The null pointer only reserves memory, so the type given for client data has no effect on the
  // stored depth.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, texture.width, texture.height, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_BYTE, nullptr);
  texture.storage = Texture::Storage::kDepth;
}

/// Colour or depth, whichever the texture stores.
void CopyTopLeftOfWindow(const Texture& texture, GLenum image) {
  const Texture::Upload bound(texture.target, texture.gl_id());
  // GL counts rows from the bottom. In a window 600 high, a texture 256 high starts at row 344 and
  // so ends at the top edge.
  glCopyTexSubImage2D(image, 0, 0, 0, 0, Global::height - texture.height, texture.width, texture.height);
}

// Only level 0 is drawn to, so the smaller levels would otherwise keep the old picture. Both
// callers have already checked for framebuffer support, with which glGenerateMipmap came.
void GenerateMipmaps(const Texture& texture) {
  const Texture::Upload bound(texture.target, texture.gl_id());
  glGenerateMipmap(texture.target);
}

}  // namespace

void Texture::BufferToTex(const unsigned char* pixels) {
  const GLenum image = ImageToFill(*this, kCubeFaces);
  if (image == GL_NONE) return;
  Upload(target, gl_id()).Rgba(image, width, height, pixels);
  storage = Storage::kColor;
}

void Texture::TexToBuffer(unsigned char* pixels) const {
  // Cube maps and depth textures leave the buffer untouched. Otherwise it must hold four bytes a
  // pixel, or 262144 for 256 by 256.
  if (target != GL_TEXTURE_2D || storage != Storage::kColor) return;
  const Upload bound(target, gl_id());
  glGetTexImage(target, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::BackBufferToTex() {
  const GLenum image = ImageToFill(*this, kRenderedCubeFaces);
  if (image == GL_NONE) return;
  ProvideColorStorage(*this, image);
  CopyTopLeftOfWindow(*this, image);
}

void Texture::CameraToTex(Camera& camera) {
  const GLenum image = ImageToFill(*this, kRenderedCubeFaces);
  if (image == GL_NONE || !gl::features.framebuffers) return;
  ProvideColorStorage(*this, image);
  // Allocated on the first call and reused by later ones.
  if (!renderbuffer_.Exists()) AllocateDepthStencil(renderbuffer_, width, height);
  {
    const gl::DrawScope scope;
    const OffScreen off_screen(framebuffer_);
    off_screen.Attach(GL_COLOR_ATTACHMENT0, image, gl_id());
    off_screen.AttachDepthStencil(renderbuffer_.Get());
    off_screen.UseColorTargets(1);
    RenderWithShadows(camera);
  }
  GenerateMipmaps(*this);
}

void Texture::DepthBufferToTex(Camera* camera) {
  if (target != GL_TEXTURE_2D || !IsImageSize(width, height)) return;
  // Only drawing a camera needs framebuffers; copying the window's depth works without them.
  if (camera && !gl::features.framebuffers) return;
  ProvideDepthStorage(*this);
  if (!camera) return CopyTopLeftOfWindow(*this, target);
  {
    const gl::DrawScope scope;
    const OffScreen off_screen(framebuffer_);
    // CameraToTex uses the same framebuffer and may have left its colour image and renderbuffer
    // attached, so both are detached. This must come before the depth texture is attached, because
    // detaching depth and stencil afterwards would remove it again.
    off_screen.Attach(GL_COLOR_ATTACHMENT0, target, 0);
    off_screen.AttachDepthStencil(0);
    off_screen.Attach(GL_DEPTH_ATTACHMENT, target, gl_id());
    off_screen.UseColorTargets(0);
    // Shadows darken colour with depth writes off, so they would add nothing to a depth texture.
    camera->Render();
  }
  GenerateMipmaps(*this);
}

}  // namespace veltrim
