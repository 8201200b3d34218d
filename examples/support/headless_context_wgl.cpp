#include <windows.h>

#include "headless_context.h"
#include "opengl.h"

namespace host {
namespace {

bool SetUpPixels(HDC device) {
  PIXELFORMATDESCRIPTOR wanted{};
  wanted.nSize = sizeof wanted;
  wanted.nVersion = 1;
  wanted.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  wanted.iPixelType = PFD_TYPE_RGBA;
  wanted.cColorBits = 32;
  wanted.cAlphaBits = 8;
  wanted.cDepthBits = 24;
  wanted.cStencilBits = 8;
  const int format = ChoosePixelFormat(device, &wanted);
  return format != 0 && SetPixelFormat(device, format, &wanted);
}

}  // namespace

bool OpenHeadlessContext(int width, int height) {
  // WGL has no context without a window, so this draws to the back buffer of one that is never shown.
  HWND window =
      CreateWindowA("STATIC", "Veltrim", WS_POPUP, 0, 0, width, height, nullptr, nullptr, nullptr, nullptr);
  if (!window) return false;
  HDC device = GetDC(window);
  if (!SetUpPixels(device)) return false;

  HGLRC context = wglCreateContext(device);
  return context && wglMakeCurrent(device, context) && gladLoaderLoadGL();
}

}  // namespace host
