#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/base/list.h"
#include "core/base/userdata.h"
#include "core/base/weak_ref.h"
#include "core/gl/names.h"

namespace veltrim {

class Camera;
class Image;
class Texture;

/// A 3D texture.
using Material = Texture;

struct TextureFlag {
  static constexpr int color = 1, alpha = 2, masked = 4, mipmapped = 8, clamp_u = 16, clamp_v = 32,
                       sphere_map = 64, cube_map = 128;
};

struct CubeMode {
  static constexpr int reflection = 1, normal = 2;
};

/// A GL texture, or several for the frames of a strip, with the settings that renderers read.
class Texture : public WeakTarget, public HasUserdata<Texture> {
 public:
  enum class Storage { kNone, kColor, kDepth };

  /// The faces in the order of a loaded strip.
  static constexpr GLenum kCubeFaces[6] = {GL_TEXTURE_CUBE_MAP_NEGATIVE_X, GL_TEXTURE_CUBE_MAP_POSITIVE_Z,
                                           GL_TEXTURE_CUBE_MAP_POSITIVE_X, GL_TEXTURE_CUBE_MAP_NEGATIVE_Z,
                                           GL_TEXTURE_CUBE_MAP_POSITIVE_Y, GL_TEXTURE_CUBE_MAP_NEGATIVE_Y};

  /// The textures that came from files.
  static inline StaticList<Texture> tex_list;

  /// The filters add their flags. There is no GL texture yet.
  Texture(std::string resolved_path, int given_flags);

  /// A file that is listed with the same flags gives the listed texture; an unreadable one an empty texture.
  static Texture* LoadTexture(const std::string& name, int flags);
  /// Fewer than three frames, or frames that do not fit the image, give the whole image as one frame.
  static Texture* LoadAnimTexture(const std::string& name, int flags, int frame_width, int frame_height,
                                  int frame_count);
  /// The same for a path that File::ResourceFilePath gave.
  static Texture* LoadResolved(std::string path, int flags, int frame_width = 0, int frame_height = 0,
                               int frame_count = 1);
  /// Has no pixels until something is copied or rendered into it.
  static Texture* CreateTexture(int width, int height, int flags);
  /// The slices are the first tiles of the image, row by row from the top left. Null when the image cannot be
  /// decoded, or the tiles fit neither it nor GL's limit (material.cpp).
  static Material* LoadMaterial(const std::string& file, int flags, int tile_width, int tile_height,
                                int tile_count);
  void FreeTexture() { delete this; }

  static void AddTextureFilter(std::string text, int flags);
  static void ClearTextureFilters();

  void TextureBlend(int mode) { blend = mode; }
  void TextureCoords(int set) { coords = set; }
  void ScaleTexture(float u, float v) { u_scale = 1 / u, v_scale = 1 / v; }
  void PositionTexture(float u, float v) { u_pos = -u, v_pos = -v; }
  void RotateTexture(float degrees) { angle = degrees; }
  const std::string& TextureName() const { return file; }

  // ---- Copies (mesh/effects/render_to_texture.cpp), of the first frame or of `cube_face`. Each does nothing
  // where the texture can have no such image.

  /// Both take width x height RGBA pixels.
  void BufferToTex(const unsigned char* pixels);
  void TexToBuffer(unsigned char* pixels) const;
  void BackBufferToTex();
  void CameraToTex(Camera& camera);
  /// A null camera means the window's depth.
  void DepthBufferToTex(Camera* camera);

  bool Has(int flag) const { return (flags & flag) != 0; }

  /// The GL texture of a frame, clamped to those that exist. Whoever keeps the pointer keeps it alive.
  const std::shared_ptr<gl::TextureName>& Frame(int frame) const;
  GLuint gl_id() const { return Frame(0)->Get(); }
  /// Makes one more GL texture and returns its name.
  GLuint AddFrame();

  /// Binds a GL texture while pixels are put into it, and has its mipmaps follow them.
  class Upload {
   public:
    Upload(GLenum target, GLuint name);
    ~Upload() { glBindTexture(target_, 0); }
    /// `image` is the target itself or one cube face; null pixels only make the storage.
    void Rgba(GLenum image, int columns, int rows, const unsigned char* pixels) const;

   private:
    GLenum target_;
  };

  std::string file;  ///< The resolved path; empty for a created texture or a missing image.
  int flags;
  GLenum target;  ///< 2D, cube map, or 3D for a material.
  int blend = 2;  ///< A gl::Combine; other numbers modulate.
  int coords = 0;
  float u_scale = 1, v_scale = 1, u_pos = 0, v_pos = 0, angle = 0;  ///< The texture matrix.
  int width = 0, height = 0;                                        ///< Of one frame, face or tile.
  Storage storage = Storage::kNone;
  int frame_count = 1;
  int cube_face = 0;
  int cube_mode = CubeMode::reflection;

 private:
  void FilterFlags();
  Texture* TexInList() const;
  void UploadWhole(const Image& image);
  void UploadFrames(const Image& image, int frame_width, int frame_height, int count);
  void UploadCube(const Image& image);

  std::vector<std::shared_ptr<gl::TextureName>> frame_gl_ids_;
  gl::FramebufferName framebuffer_;
  gl::RenderbufferName renderbuffer_;
  ListLink<Texture> list_link_;
};

}  // namespace veltrim
