#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/list.h"
#include "core/base/userdata.h"
#include "mesh/material/texture.h"
#include "mesh/surface/program_object.h"
#include "mesh/surface/shader_data.h"

namespace veltrim {

struct Sampler {
  WeakRef<Texture> texture;  ///< Never given: the slot is left to a brush layer.
  int unit;
  bool is_3d;
};

/// A GLSL program with the values and textures that it is fed. Shaders are never freed. Without a program
/// every method does nothing.
class Shader : public HasUserdata<Shader> {
 public:
  static constexpr std::size_t kMaxSamplers = 255;
  static inline int ShaderIDCount = 0;

  // ---- Building and feeding (shader.cpp)

  static Shader* CreateShaderMaterial(const std::string& name);
  /// With null, surfaces without a shader also go back to the fixed pipeline.
  static void AmbientShader(Shader* shader);

  /// Both return the stage's GL name, or 0 when it is left out.
  GLuint AddShader(const std::string& file, GLenum type);
  GLuint AddShaderFromString(const std::string& source, GLenum type);
  void Link();

  void SetFloat(const char* variable, float x) { SetFloats(variable, {x}); }
  void SetFloat2(const char* variable, float x, float y) { SetFloats(variable, {x, y}); }
  void SetFloat3(const char* variable, float x, float y, float z) { SetFloats(variable, {x, y, z}); }
  void SetFloat4(const char* variable, float x, float y, float z, float w) {
    SetFloats(variable, {x, y, z, w});
  }
  void SetInteger(const char* uniform, int x) { SetIntegers(uniform, {x}); }
  void SetInteger2(const char* uniform, int x, int y) { SetIntegers(uniform, {x, y}); }
  void SetInteger3(const char* uniform, int x, int y, int z) { SetIntegers(uniform, {x, y, z}); }
  void SetInteger4(const char* uniform, int x, int y, int z, int w) { SetIntegers(uniform, {x, y, z, w}); }

  // The host's numbers are read again at every draw.
  void UseFloat(const char* variable, const float* x) { UseFloats(variable, {x}); }
  void UseFloat2(const char* variable, const float* x, const float* y) { UseFloats(variable, {x, y}); }
  void UseFloat3(const char* variable, const float* x, const float* y, const float* z) {
    UseFloats(variable, {x, y, z});
  }
  void UseFloat4(const char* variable, const float* x, const float* y, const float* z, const float* w) {
    UseFloats(variable, {x, y, z, w});
  }
  void UseInteger(const char* uniform, const int* x) { UseIntegers(uniform, {x}); }
  void UseInteger2(const char* uniform, const int* x, const int* y) { UseIntegers(uniform, {x, y}); }
  void UseInteger3(const char* uniform, const int* x, const int* y, const int* z) {
    UseIntegers(uniform, {x, y, z});
  }
  void UseInteger4(const char* uniform, const int* x, const int* y, const int* z, const int* w) {
    UseIntegers(uniform, {x, y, z, w});
  }

  void UseSurface(const char* attribute, Surface* surface, int kind);
  void UseEntity(const char* uniform, Entity* entity, int mode);
  void UseMatrix(const char* uniform, int mode);
  void UseFunction(void (*turn_on)(), void (*turn_off)());
  void AddSampler(const char* uniform, int unit, Texture* texture, bool is_3d);

  /// -1 for a uniform that cannot take such a value.
  GLint UniformLocation(const char* uniform, ValueShape value) const {
    return program ? program->GetUniLoc(uniform, value) : -1;
  }

  // ---- Drawing (shader_drawing.cpp). Inside a gl::DrawScope.

  /// Binds the program, or the default one if it did not link. The ambient shader's becomes the default.
  void ProgramAttriBegin() const;
  static void ProgramAttriEnd() { ProgramObject::DeActivate(); }

  /// Sets the program, its inputs, the texture units and the model-view matrix.
  void TurnOn(const DrawCall& call) const;
  void TurnOff() const;

  std::unique_ptr<ProgramObject> program;  ///< Null when GL gave none.
  int id = 0;
  std::string name;

 private:
  GLuint Attach(GLuint stage);

  // Each takes one to four components.
  void SetFloats(const char* variable, std::initializer_list<float> values);
  void SetIntegers(const char* uniform, std::initializer_list<int> values);
  void UseFloats(const char* variable, std::initializer_list<const float*> pointers);
  void UseIntegers(const char* uniform, std::initializer_list<const int*> pointers);

  std::optional<FloatVariable> FindFloat(const char* variable, std::size_t components) const;
  std::optional<IntegerVariable> FindInteger(const char* uniform, std::size_t components) const;
  /// Null sets nothing, but binds and unbinds the program as a value would.
  template <class Variable, class Number>
  void SetNow(const std::optional<Variable>& variable, const Number* values);
  template <class Variable, class Number>
  void BindNumbers(const std::optional<Variable>& variable, std::initializer_list<const Number*> pointers);

  void SendBindings(const DrawCall& call) const;
  void ApplyTextures(const DrawCall& call) const;

  static inline StaticList<Shader> shader_list_;
  static inline const Shader* turning_on_ = nullptr;  // Whose turn-on functions may be running.

  std::vector<Sampler> samplers_;
  std::vector<ShaderData> bindings_;
  bool calls_host_ = false;
  ListLink<Shader> list_link_;
};

}  // namespace veltrim
