#pragma once

#include <optional>

#include "frame_loop.h"

namespace host {

inline constexpr int kScreenWidth = 1280, kScreenHeight = 720;

struct Options {
  bool help = false;
  bool headless = false;
  std::optional<int> frames;
  std::string picture;
  std::vector<std::string> arguments;
};

inline void Advance(const Scene& scene, long step) {
  if (scene.step) scene.step(static_cast<float>(step) / kStepsPerSecond);
  UpdateWorld(1);
}

inline void Resize(const Scene& scene, int width, int height) {
  CameraViewport(scene.camera, 0, 0, width, height);
  if (scene.resized) scene.resized();
}

/// Each says whether the example ran well. RunInWindow gives no answer when no window can be opened.
std::optional<bool> RunInWindow(const Example& example, const Options& options);
bool RunHeadless(const Example& example, const Options& options);

}  // namespace host
