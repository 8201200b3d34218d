#pragma once

namespace veltrim::gl {

/// Drops all knowledge of GL's state. The host shares the context, so this follows every call into it.
void ForgetState();

/// Brackets a command that draws. It starts out knowing nothing of GL's state. It ends with no texture or
/// buffer of ours bound, unit 0 and the model-view matrix active, lighting, culling, the depth test and depth
/// writes on, and blending, the alpha test and colour material off; colour material, once a draw has used
/// it, follows ambient and diffuse.
class DrawScope {
 public:
  DrawScope() { ForgetState(); }
  ~DrawScope();
  DrawScope(const DrawScope&) = delete;
  DrawScope& operator=(const DrawScope&) = delete;
};

}  // namespace veltrim::gl
