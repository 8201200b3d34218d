// A host that opens the library at run time, as the foreign function interface of another language does.
#include <gtest/gtest.h>
#include <veltrim.h>

#include "headless_context.h"
#include "opengl.h"
#include "picture.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

#ifdef _WIN32
auto Open() { return LoadLibraryA(LIBRARY_PATH); }
void* Find(HMODULE library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(library, name));
}
void Close(HMODULE library) { FreeLibrary(library); }
bool IsLoaded() { return GetModuleHandleA(LIBRARY_PATH) != nullptr; }
#else
auto Open() { return dlopen(LIBRARY_PATH, RTLD_NOW); }
void* Find(void* library, const char* name) { return dlsym(library, name); }
void Close(void* library) { dlclose(library); }
// RTLD_NOLOAD loads nothing: dlopen gives a handle only if the library is still in the process.
bool IsLoaded() { return dlopen(LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD) != nullptr; }
#endif

// Needs a local variable named library. decltype takes the function's type from the header without
// using the symbol, so the test does not have to link to the library.
#define COMMAND(name) reinterpret_cast<decltype(&name)>(Find(library, #name))

// No GL context is opened here, so creating, texturing and rendering must all get by without one,
// and so must unloading.
TEST(Unloading, WithoutAContext) {
  const auto library = Open();
  ASSERT_TRUE(library);
  Mesh* cube = COMMAND(CreateCube)(COMMAND(CreatePivot)(nullptr));
  COMMAND(EntityTexture)(cube, COMMAND(LoadTexture)("missing.png", 1), 0, 0, 0);
  COMMAND(CreateCamera)(nullptr);
  COMMAND(RenderWorld)();
  Close(library);
  EXPECT_FALSE(IsLoaded());
}

TEST(Unloading, WithASceneAlive) {
  constexpr int kSize = 16;
  // Opened once, outside the loop, so that both rounds share the context.
  ASSERT_TRUE(host::OpenHeadlessContext(kSize, kSize));

  // The second round shows that the library starts afresh on a context that it has used before.
  for (int round = 0; round < 2; ++round) {
    const auto library = Open();
    ASSERT_TRUE(library);
    COMMAND(Graphics3D)(kSize, kSize);
    COMMAND(MoveEntity)(COMMAND(CreateCamera)(nullptr), 0, 0, -3);
    Mesh* cube = COMMAND(CreateCube)(nullptr);
    COMMAND(EntityFX)(cube, 1, 0);
    COMMAND(ActTurnBy)(cube, 0, 90, 0, 1);
    COMMAND(LoadTexture)("missing.png", 1);
    COMMAND(UpdateWorld)(1);
    COMMAND(RenderWorld)();
    // The full-bright cube in front of the camera covers the centre pixel, which proves that this
    // round drew.
    EXPECT_EQ(host::Picture::FromScreen(kSize, kSize).At(kSize / 2, kSize / 2).red, 255);

    // Nothing is freed first: the cube, the camera and the action are all left to the unloading.
    Close(library);
    EXPECT_FALSE(IsLoaded());
    EXPECT_TRUE(glIsTexture(1)) << "unloading must not call GL: the context may be gone by then";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }
}

}  // namespace
