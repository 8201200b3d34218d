#include "core/gl/gl.h"

#ifdef _WIN32

#include <windows.h>

#include <cstdint>
#include <string_view>

namespace veltrim::gl {
namespace {

template <class Function>
GLADapiproc AsEntryPoint(Function* function) {
  return reinterpret_cast<GLADapiproc>(function);
}

// Stands in for a function of any signature: on 64-bit Windows the caller removes the arguments.
std::intptr_t DoNothing() { return 0; }
static_assert(sizeof(void*) == 8);

/// What opengl32.dll exports is OpenGL 1.1, which is safe to call without a context.
GLADapiproc FindExported(const char* name) {
  const FARPROC function = GetProcAddress(GetModuleHandleA("opengl32.dll"), name);
  return function ? AsEntryPoint(function) : AsEntryPoint(DoNothing);
}

GLADapiproc FindInDriver(const char* name) {
  const PROC function = wglGetProcAddress(name);
  return function ? AsEntryPoint(function) : FindExported(name);
}

const char* ClaimEveryVersion(GLenum) { return "9.9"; }

/// The loader calls two of the functions that it finds, so those two must not be the real ones.
GLADapiproc FindWithoutCallingGl(const char* name) {
  if (name == std::string_view("glGetString")) return AsEntryPoint(ClaimEveryVersion);
  if (name == std::string_view("glGetIntegerv")) return AsEntryPoint(DoNothing);
  return FindExported(name);
}

// No entry point is ever null. As on Linux, a command that comes before Graphics3D, or that needs more than
// the driver has, does not crash.
[[maybe_unused]] const int prefilled = gladLoadGL(FindWithoutCallingGl);

}  // namespace

void LoadEntryPoints() { gladLoadGL(FindInDriver); }

}  // namespace veltrim::gl

#else

// libGL exports every function.
void veltrim::gl::LoadEntryPoints() {}

#endif
