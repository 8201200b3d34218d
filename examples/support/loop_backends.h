#pragma once

#include <optional>

#include "frame_loop.h"

struct GLFWwindow;

namespace host {

inline constexpr int kScreenWidth = 1280, kScreenHeight = 720;
/// Without a window, so many frames are played unless the options ask for others.
inline constexpr int kDefaultFrames = 90;
/// The most that the options may ask for: at 60 a second, more than six months.
inline constexpr int kMostFrames = 1'000'000'000;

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

/// Null when the options are not the example's; `arguments` must then be as many as its argument names.
std::optional<Options> ParseOptions(const Example& example, int argc, char** argv);
/// The usage line and where to read more, to standard error.
void PrintWrongOptions(const Example& example);
/// The usage line and what every option does, to standard output.
void PrintHelp(const Example& example);

/// Makes the window's context current, or gives null when there is no display.
GLFWwindow* OpenWindow(const std::string& title, int width, int height, bool resizable);

/// Reads the current buffer, which is twice the picture's size, and writes it as a PNG at half that size, for
/// smooth edges. Prints the path, and tells on standard error why it fails: the file cannot be written or the
/// picture is of one colour.
bool SaveScreen(int width, int height, const std::string& path);
/// Tells on standard error when there was one.
bool HadNoGLError();

/// Each says whether the example ran well. RunInWindow gives no answer when no window can be opened.
std::optional<bool> RunInWindow(const Example& example, const Options& options);
bool RunHeadless(const Example& example, const Options& options);

}  // namespace host
