#include <GLFW/glfw3.h>

#include <algorithm>
#include <utility>

#include "loop_backends.h"

namespace host {
namespace {

/// After a stall the scene slows down rather than spend ever longer on catching up.
constexpr double kLongestFrameSeconds = 0.1;

/// `size` is that of the frame before.
void Draw(GLFWwindow* window, const Scene& scene, std::pair<int, int>& size) {
  const std::pair earlier = size;
  glfwGetFramebufferSize(window, &size.first, &size.second);
  if (size != earlier) Resize(scene, std::max(size.first, 1), std::max(size.second, 1));
  RenderWorld();
  glfwSwapBuffers(window);
}

void Play(GLFWwindow* window, const Scene& scene, std::optional<int> frames_left) {
  long steps = 0;
  std::pair size(-1, -1);
  double scene_seconds = 0, last_time = glfwGetTime();
  while (!glfwWindowShouldClose(window) && !glfwGetKey(window, GLFW_KEY_ESCAPE) && frames_left != 0) {
    const double now = glfwGetTime();
    scene_seconds += std::min(now - last_time, kLongestFrameSeconds);
    last_time = now;
    while (steps <= scene_seconds * kStepsPerSecond) Advance(scene, ++steps);

    Draw(window, scene, size);
    glfwPollEvents();
    if (frames_left) --*frames_left;
  }
}

}  // namespace

GLFWwindow* OpenWindow(const std::string& title, int width, int height, bool resizable) {
  if (!glfwInit()) return nullptr;
  glfwWindowHint(GLFW_SAMPLES, 4);
  glfwWindowHint(GLFW_RESIZABLE, resizable ? GLFW_TRUE : GLFW_FALSE);
  GLFWwindow* window = glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
  if (!window) {
    glfwTerminate();
    return nullptr;
  }
  glfwMakeContextCurrent(window);
  glfwSwapInterval(1);
  // A tap that begins and ends within one slow frame still counts.
  glfwSetInputMode(window, GLFW_STICKY_KEYS, GLFW_TRUE);
  return window;
}

std::optional<bool> RunInWindow(const Example& example, const Options& options) {
  GLFWwindow* window = OpenWindow("Veltrim " + example.name, kScreenWidth, kScreenHeight, true);
  if (!window) return std::nullopt;

  int width, height;
  glfwGetFramebufferSize(window, &width, &height);
  Graphics3D(width, height);
  Scene scene = example.build(options.arguments);
  const bool built = scene.camera != nullptr;
  if (built) Play(window, scene, options.frames);

  // Whatever the scene owns is freed while there still is a context.
  scene = {};
  ClearWorld(1, 1);
  glfwTerminate();
  return built;
}

}  // namespace host
