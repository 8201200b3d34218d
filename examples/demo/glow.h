#pragma once

#include <veltrim.h>

#include <functional>

namespace demo {

/// Shows the camera's picture with a glow around what is bright, and darker corners. The result has to be
/// called whenever the camera's viewport has changed.
std::function<void()> BuildGlow(Camera* camera);

}  // namespace demo
