// Plays each input as a sequence of commands that keeps to veltrim.h, and then frees whatever is left. A GL
// error is a finding too. With VELTRIM_TRACE set, it prints the commands.
#include <cstdlib>

#include "fuzz/lifetimes/command.h"
#include "headless_context.h"
#include "opengl.h"

namespace lifetimes {
namespace {

constexpr int kScreenSize = 16;
constexpr int kMostCommands = 250;

int commands_left = 0;
/// A command's family is drawn from here, so the few commands that make frames come often.
std::vector<const Family*> hand;

/// An input that keeps to a few families gets deeper into them than one that has all.
void DealFamilies() {
  static const Family frames = FrameCommands(), world = WorldCommands(), fluids = FluidCommands();
  static const Family others[] = {
      TreeCommands(),      MovementCommands(), ViewCommands(),       MeshCommands(),   SurfaceCommands(),
      AnimationCommands(), PaintCommands(),    TextureCommands(),    ShaderCommands(), ActionCommands(),
      CollisionCommands(), EffectCommands(),   PostEffectCommands(), GroundCommands(), SpriteCommands()};
  constexpr int kPlaces = 12;
  const int drawn = Between<2, kPlaces>();
  hand = {};
  for (int place = 0; place < kPlaces; ++place)
    hand.push_back(place < drawn ? &OneOf(others) : hand[place - drawn]);
  hand.push_back(&world);
  hand.push_back(&frames);
  // Seldom, since fluids are slow.
  if (Below(8) == 7) hand.push_back(&fluids);
}

void CheckGl(const char* after) {
  const GLenum error = glGetError();
  if (error == GL_NO_ERROR) return;
  std::cerr << "GL error 0x" << std::hex << error << " after ";
  Fail(after);
}

void SetStage() {
  std::srand(1);
  Graphics3D(kScreenSize, kScreenSize);
  PositionEntity(NewCamera(nullptr), 0.5f, 1, -9, 0);
  PositionEntity(CreateLight(2, nullptr), 3, 5, -2, 0);
  TakeCensus();
}

void ClearStage() {
  UseStencil(nullptr);
  AmbientShader(nullptr);
  Wireframe(0);
  ClearTextureFilters();
  for (const auto set : {PreUpdateCalback, PostUpdateCalback, PreRenderCalback, PostRenderCalback}) {
    set(nullptr, nullptr);
  }
  FreeAllEntities();
  FreeAllHandles();
  CheckGl("freeing everything");
}

}  // namespace

const bool tracing = std::getenv("VELTRIM_TRACE");

void Fail(const char* why) {
  std::cerr << why << '\n';
  std::abort();
}

void PlayCommand() {
  if (!HasInputLeft() || --commands_left < 0) return;
  const Family& family = *hand[Below(hand.size())];
  const Command& command = family[Below(family.size())];
  command.play();
  ForgetEndedActions();
  TakeCensus();
  CheckGl(command.name);
}

}  // namespace lifetimes

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Mesa's interpreting driver: the usual one would spend its time compiling code for each new GL state.
  setenv("GALLIUM_DRIVER", "softpipe", 0);
  setenv("DRAW_USE_LLVM", "0", 0);
  if (!host::OpenHeadlessContext(lifetimes::kScreenSize, lifetimes::kScreenSize)) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lifetimes;
  StartInput(data, size);
  DealFamilies();
  SetStage();
  for (commands_left = kMostCommands; HasInputLeft() && commands_left > 0;) PlayCommand();
  ClearStage();
  return 0;
}
