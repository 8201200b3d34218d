/*
 * Loads textures from files and puts their pixels into GL, as one image, a strip of frames or six
 * cube faces. Construction applies the filters and picks the target; LoadResolved then looks for a
 * listed twin, and only when there is none decodes the file, uploads it and adds it to tex_list.
 * Pixels pass through an Upload, which binds the GL texture for as long as it lives. Filters act
 * at construction alone, so they must be added before the textures they are meant for.
 */
#include "mesh/material/texture.h"

#include <algorithm>

#include "core/base/file.h"
#include "core/base/strings.h"
#include "mesh/material/image.h"

namespace veltrim {
namespace {

/// Adds `flags` to every new texture whose path contains `text`.
struct TextureFilter {
  std::string text;
  int flags;
};

std::vector<TextureFilter> tex_filter_list;

constexpr int kFewestFrames = 3;

/// Gives the bound cube map all its faces unless it has them. Mesa crashes when it makes the mipmaps of one
/// face while others are missing.
void CompleteCube(int side) {
  // One face answers for all six, because the loop below gives them their size together. A new
  // cube map reports 0, so its first upload makes six black faces and later ones of that size
  // return here, keeping the faces already loaded.
  GLint present = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_CUBE_MAP_POSITIVE_X, 0, GL_TEXTURE_WIDTH, &present);
  if (present == side) return;
  const std::vector<unsigned char> black = RgbaBuffer(side, side);
  // Off while faces are missing, or the first black one would already set off the mipmaps.
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_GENERATE_MIPMAP, GL_FALSE);
  for (const GLenum face : Texture::kCubeFaces) {
    glTexImage2D(face, 0, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, black.data());
  }
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_GENERATE_MIPMAP, GL_TRUE);
}

}  // namespace

Texture::Texture(std::string resolved_path, int given_flags)
    : file(std::move(resolved_path)), flags(given_flags) {
  // Must come before the target is chosen, since a filter may add the cube map flag.
  FilterFlags();
  target = Has(TextureFlag::cube_map) ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
}

Texture* Texture::LoadTexture(const std::string& name, int flags) {
  return LoadAnimTexture(name, flags, 0, 0, 1);
}

Texture* Texture::LoadAnimTexture(const std::string& name, int flags, int frame_width, int frame_height,
                                  int frame_count) {
  return LoadResolved(File::ResourceFilePath(name), flags, frame_width, frame_height, frame_count);
}

Texture* Texture::LoadResolved(std::string path, int flags, int frame_width, int frame_height,
                               int frame_count) {
  auto texture = std::make_unique<Texture>(std::move(path), flags);
  // Compares flags with the filters already added, so equal requests meet. No GL texture exists
  // yet, and the new object is simply dropped. Frame sizes play no part: a listed file comes back
  // with the frames it was first loaded with.
  if (Texture* listed = texture->TexInList()) return listed;

  const Image image(texture->file, Image::kRgba);
  if (texture->target == GL_TEXTURE_CUBE_MAP) {
    texture->UploadCube(image);
  } else if (frame_count >= kFewestFrames && image.HasCells(frame_width, frame_height, frame_count)) {
    texture->UploadFrames(image, frame_width, frame_height, frame_count);
  } else {
    texture->UploadWhole(image);
  }
  // An unreadable image leaves the storage at kNone, yet the texture is still listed and has a GL
  // name.
  if (image) texture->storage = Storage::kColor;
  tex_list.PushBack(texture.get(), texture->list_link_);
  return texture.release();
}

Texture* Texture::CreateTexture(int width, int height, int flags) {
  auto texture = std::make_unique<Texture>("", flags);
  texture->width = width;
  texture->height = height;
  // Makes the GL name without storage, so that Frame has something to return. The texture is not
  // listed.
  texture->AddFrame();
  return texture.release();
}

void Texture::AddTextureFilter(std::string text, int flags) {
  tex_filter_list.push_back({std::move(text), flags});
}

void Texture::ClearTextureFilters() { tex_filter_list.clear(); }

void Texture::FilterFlags() {
  for (const TextureFilter& filter : tex_filter_list) {
    if (Instr(file, filter.text)) flags |= filter.flags;
  }
}

Texture* Texture::TexInList() const {
  for (Texture* listed : tex_list) {
    if (listed->flags == flags && listed->file == file) return listed;
  }
  return nullptr;
}

const std::shared_ptr<gl::TextureName>& Texture::Frame(int frame) const {
  // With 4 frames, -1 gives frame 0 and 9 gives frame 3. At least one AddFrame must have come
  // first, as the clamp has no valid range otherwise. The reference lasts until the next AddFrame,
  // which may move the vector's elements.
  return frame_gl_ids_[std::clamp(frame, 0, static_cast<int>(frame_gl_ids_.size()) - 1)];
}

GLuint Texture::AddFrame() { return frame_gl_ids_.emplace_back(std::make_shared<gl::TextureName>())->Get(); }

void Texture::UploadWhole(const Image& image) {
  width = image.width();
  height = image.height();
  // The temporary Upload unbinds the texture at the end of this statement.
  Upload(target, AddFrame()).Rgba(target, width, height, image.pixels());
}

void Texture::UploadFrames(const Image& image, int frame_width, int frame_height, int count) {
  width = frame_width;
  height = frame_height;
  frame_count = count;
  // One buffer serves all frames, since GL has taken its copy when glTexImage2D returns.
  std::vector<unsigned char> cell = RgbaBuffer(width, height);
  for (int frame = 0; frame < count; ++frame) {
    image.CopyCell(width, height, frame, cell.data());
    Upload(target, AddFrame()).Rgba(target, width, height, cell.data());
  }
}

void Texture::UploadCube(const Image& image) {
  // The six faces lie side by side: a 384 x 64 image gives faces of 64 x 64, while 384 x 128 gives
  // 64 against 128 and is refused below.
  width = image.width() / 6;
  height = image.height();
  // Comes before the size check so that even an empty cube map has its one frame.
  const Upload upload(target, AddFrame());
  // GL takes square faces only; without them the texture stays empty.
  if (width != height || width == 0) return;
  std::vector<unsigned char> cell = RgbaBuffer(width, height);
  for (int face = 0; face < 6; ++face) {
    image.CopyCell(width, height, face, cell.data());
    upload.Rgba(kCubeFaces[face], width, height, cell.data());
  }
}

Texture::Upload::Upload(GLenum target, GLuint name) : target_(target) {
  glBindTexture(target, name);
  // Set before any pixels arrive, because GL makes the mipmaps when level 0 is written.
  glTexParameteri(target, GL_GENERATE_MIPMAP, GL_TRUE);
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

void Texture::Upload::Rgba(GLenum image, int columns, int rows, const unsigned char* pixels) const {
  if (target_ == GL_TEXTURE_CUBE_MAP) CompleteCube(columns);
  glTexImage2D(image, 0, GL_RGBA, columns, rows, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace veltrim
