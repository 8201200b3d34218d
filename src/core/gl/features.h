#pragma once

namespace veltrim::gl {

/// What the host's context can do. All zero until DetectFeatures has run.
struct Features {
  bool buffers = false;       ///< Vertex buffer objects, from GL 1.5.
  bool programs = false;      ///< GLSL, from GL 2.0.
  bool framebuffers = false;  ///< Framebuffer objects, from GL 3.0 or as an extension.
  int fixed_units = 0;        ///< Texture units of the fixed pipeline.
  int coordinate_units = 0;   ///< Units with a coordinate array and a matrix.
  int image_units = 0;        ///< Units that a shader can sample.
  int draw_buffers = 0;       ///< Colour targets that one draw can write.
  int largest_image = 0;      ///< The longest side of a 2D texture or a cube face.
  int largest_volume = 0;     ///< The longest side of a 3D texture.

  /// Graphics3D has run on a context. Until then no command may draw: the vertex arrays are not switched on
  /// and no buffer can be bound, so a draw would read the buffers' offsets as addresses.
  bool Detected() const { return fixed_units > 0; }
};

inline constexpr int kMaxTextureUnits = 32;

inline Features features;

void DetectFeatures();

}  // namespace veltrim::gl
