#pragma once

namespace host {

/// Makes current a compatibility context whose off-screen buffer has RGBA8 colour, 24 bits of depth and 8 of
/// stencil. It lasts until the process ends. Returns false when the system cannot give one.
bool OpenHeadlessContext(int width, int height);

}  // namespace host
