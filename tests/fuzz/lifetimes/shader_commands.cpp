/*
 * Lists the shader calls that the fuzzer can play, each next to the functions that supply its
 * arguments in order. ShaderCommands returns them as one Family; parameters without a supplier,
 * such as the value of SetFloat, are left to COMMAND. The helpers here hand out fixed names, host
 * variables and callbacks.
 */
#include "fuzz/lifetimes/assets.h"
#include "fuzz/lifetimes/command.h"

namespace lifetimes {
namespace {

constexpr auto AnyShader = AnyHeld<Shader>;

/// Compiling is slow.
Shader* NewShaderIfFew() { return held<Shader>.size() < 2 ? NewShader() : nullptr; }

const char* Attribute() { return "extra"; }
const char* MatrixUniform() { return "matrix"; }
const char* Sampler() { return "image"; }

template <class Value>
Value* HostValue() {
  // Each type has one static variable, so its address stays valid for as long as a shader may keep
  // it. All four Float arguments of UseFloat4 point at the same float.
  static Value value = 1;
  return &value;
}
constexpr auto Float = HostValue<float>;
constexpr auto Int = HostValue<int>;

// Takes the first held shader, so it needs at least one in the list when it is called.
void SetValue() { SetFloat(held<Shader>.front(), "f1", 0.5f); }
auto DrawCallback() { return Flag() ? SetValue : nullptr; }

}  // namespace

Family ShaderCommands() {
  return {
      COMMAND(NewShaderIfFew),
      COMMAND(ShadeSurface, AnySurface, OrNull<AnyShader>),
      COMMAND(ShadeMesh, AnyMesh, OrNull<AnyShader>),
      COMMAND(ShadeEntity, OrNull<AnyEntity>, OrNull<AnyShader>),
      COMMAND(AmbientShader, OrNull<AnyShader>),
      COMMAND(ShaderTexture, AnyShader, OrNull<AnyHeld<Texture>>, Sampler),
      COMMAND(ShaderMaterial, AnyShader, AnyMaterial, Sampler),
      COMMAND(SetFloat, AnyShader, AnyVariable),
      COMMAND(SetFloat2, AnyShader, AnyVariable),
      COMMAND(SetFloat3, AnyShader, AnyVariable),
      COMMAND(SetFloat4, AnyShader, AnyVariable),
      COMMAND(SetInteger, AnyShader, AnyVariable),
      COMMAND(SetInteger2, AnyShader, AnyVariable),
      COMMAND(SetInteger3, AnyShader, AnyVariable),
      COMMAND(SetInteger4, AnyShader, AnyVariable),
      COMMAND(UseFloat, AnyShader, AnyVariable, Float),
      COMMAND(UseFloat4, AnyShader, AnyVariable, Float, Float, Float, Float),
      COMMAND(UseInteger, AnyShader, AnyVariable, Int),
      COMMAND(UseInteger4, AnyShader, AnyVariable, Int, Int, Int, Int),
      COMMAND(UseSurface, AnyShader, Attribute, OrNull<AnySurface>, Between<0, 7>),
      COMMAND(UseMatrix, AnyShader, MatrixUniform),
      COMMAND(UseEntity, AnyShader, MatrixUniform),
      COMMAND(ShaderFunction, AnyShader, DrawCallback, DrawCallback),
  };
}

}  // namespace lifetimes
