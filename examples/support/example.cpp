/*
 * Gives the C examples their window or off-screen drawing through one shared session. ExampleOpen
 * fills it and calls Graphics3D, ExampleRunning counts the frames and shows them in a window, and
 * ExampleClose saves, cleans up and resets it. A null window in the session means drawing off
 * screen, and the later calls branch on that.
 */
#include "example.h"

#include <array>
#include <cstdlib>
#include <iostream>

#include "headless_context.h"
#include "loop_backends.h"

#ifdef HAVE_GLFW
#include <GLFW/glfw3.h>
#endif

namespace host {
namespace {

constexpr int kExampleWidth = 480, kExampleHeight = 360;

struct Session {
  Options options;
  GLFWwindow* window = nullptr;
  /// Of the drawing buffer.
  int width = 0, height = 0;
  int frame = 0;
  std::string file;
};

Session session;

bool OpenSomewhere(const std::string& name) {
#ifdef HAVE_GLFW
  if (!session.options.headless) {
    session.window = OpenWindow("Veltrim " + name, kExampleWidth, kExampleHeight, false);
    if (session.window) {
      // The drawing buffer can have more pixels than the window has units, so its own size is what
      // Graphics3D gets.
      glfwGetFramebufferSize(session.window, &session.width, &session.height);
      return true;
    }
  }
#endif
  // SaveScreen halves what it reads, so 960 x 720 here becomes a picture of 480 x 360.
  session.width = 2 * kExampleWidth, session.height = 2 * kExampleHeight;
  if (OpenHeadlessContext(session.width, session.height)) return true;
  std::cerr << "This system offers no OpenGL context.\n";
  return false;
}

bool WindowWantsToStay() {
#ifdef HAVE_GLFW
  glfwSwapBuffers(session.window);
  glfwPollEvents();
  return !glfwWindowShouldClose(session.window) && !glfwGetKey(session.window, GLFW_KEY_ESCAPE);
#else
  return false;
#endif
}

/// In pixels of the drawing buffer, from the bottom left.
std::array<float, 2> Pointer() {
#ifdef HAVE_GLFW
  if (session.window) {
    double x, y;
    int window_width, window_height;
    glfwGetCursorPos(session.window, &x, &y);
    glfwGetWindowSize(session.window, &window_width, &window_height);
    // The cursor comes in window units from the top. With a 480 x 360 window and a 960 x 720
    // buffer, (120, 90) becomes (240, 720 - 180 = 540).
    return {static_cast<float>(x * session.width / window_width),
            static_cast<float>(session.height - y * session.height / window_height)};
  }
#endif
  return {session.width / 2.0f, session.height / 2.0f};
}

}  // namespace
}  // namespace host

using host::session;

int ExampleOpen(const char* name, int argc, char** argv) {
  const host::Example example{name, {}, {}};
  const std::optional<host::Options> options = host::ParseOptions(example, argc, argv);
  if (options && options->help) {
    host::PrintHelp(example);
    std::exit(EXIT_SUCCESS);
  }
  if (!options) {
    host::PrintWrongOptions(example);
    return 0;
  }
  session.options = *options;
  if (!host::OpenSomewhere(name)) return 0;
  Graphics3D(session.width, session.height);
  return 1;
}

int ExampleRunning(void) {
  // Nothing has been drawn before the first call, so it skips the swap. Swapping ahead of the
  // count check below lets the last frame be shown too.
  if (session.window && session.frame > 0 && !host::WindowWantsToStay()) return 0;
  // No frame count equals -1, so a window without --frames runs until it is closed.
  const int last = session.options.frames.value_or(session.window ? -1 : host::kDefaultFrames);
  if (session.frame == last) return 0;
  ++session.frame;
  return 1;
}

int ExampleFrame(void) { return session.frame; }

float ExampleMouseX(void) { return host::Pointer()[0]; }

float ExampleMouseY(void) { return host::Pointer()[1]; }

const char* ExampleFile(const char* name) {
  session.file = std::string(VELTRIM_EXAMPLE_MEDIA) + "/" + name;
  return session.file.c_str();
}

int ExampleClose(void) {
  // The picture is read before ClearWorld, and errors are asked for while the context still
  // exists.
  const bool saved =
      session.window || host::SaveScreen(session.width, session.height, session.options.picture);
  ClearWorld(1, 1);
  const bool clean = host::HadNoGLError();
#ifdef HAVE_GLFW
  if (session.window) glfwTerminate();
#endif
  // Also drops the window pointer, which glfwTerminate has made invalid.
  session = {};
  return saved && clean ? EXIT_SUCCESS : EXIT_FAILURE;
}
