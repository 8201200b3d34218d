#pragma once

#include "core/gl/gl.h"

// What masks and shadows share: counting faces into the stencil buffer.
//
// Two owners of GL state meet in the stencil and shadow code. core/gl's record owns what gl/state.h lists
// (lighting, culling on or off, the depth test and depth writes, blending, material, colour, the program)
// and the texture units: that code changes those through gl:: alone, and a gl::DrawScope puts them back. The
// record holds nothing of the stencil state, the colour mask, the faces that culling drops, polygon offset,
// or the depth range and function, so those are raw GL calls. Each pass that makes them restores, before
// it returns, what every draw expects: all colours written, back faces culled, no polygon offset, depths 0
// to 1 under GL_LEQUAL, and the stencil test off, unless UseStencil leaves it on for a mask. The stencil
// function and operations stay as the pass left them, since they count for nothing while the test is off.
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

/// Raw GL only: writes all colours again and culls back faces, as every draw expects. The stencil test is
/// left to the caller.
void EndStencilCounting();

}  // namespace veltrim
