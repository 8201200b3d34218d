#pragma once

namespace veltrim::gl {

/// What the host's context can do. All zero until DetectFeatures has run.
struct Features {
  bool buffers = false;      ///< Vertex buffer objects, from GL 1.5.
  bool programs = false;     ///< GLSL, from GL 2.0.
  int fixed_units = 0;       ///< Texture units of the fixed pipeline.
  int coordinate_units = 0;  ///< Units with a coordinate array and a matrix.
  int image_units = 0;       ///< Units that a shader can sample.
};

inline constexpr int kMaxTextureUnits = 32;

inline Features features;

void DetectFeatures();

}  // namespace veltrim::gl
