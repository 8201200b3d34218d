#pragma once

#include "core/gl/gl.h"

// What masks and shadows share: counting faces into the stencil buffer.
namespace veltrim {

inline constexpr GLuint kAllStencilBits = ~GLuint{0};

/// Of the bound draw framebuffer, read back from GL; 0 when it has no stencil buffer.
int StencilBits();

/// The count that means "no faces": 5 with eight bits. Hosts that go on to test the stencil buffer themselves
/// rely on that number.
inline int RestingStencilValue(int bits) { return (bits - 1) ^ 2; }

/// Clears the stencil buffer within the scissor box, and sets up depth-tested, culled draws that always pass
/// the stencil test and write no colour. Inside a gl::DrawScope.
void BeginStencilCounting(int resting_value);

inline void WriteColor(bool on) { glColorMask(on, on, on, on); }

}  // namespace veltrim
