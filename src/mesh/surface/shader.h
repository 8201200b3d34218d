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

  // Each takes one to four components.
  void SetFloat(const char* variable, std::initializer_list<float> values);
  void SetInteger(const char* uniform, std::initializer_list<int> values);
  void UseFloat(const char* variable, std::initializer_list<const float*> pointers);
  void UseInteger(const char* uniform, std::initializer_list<const int*> pointers);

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
  std::optional<FloatVariable> FindFloat(const char* variable, std::size_t components) const;
  std::optional<IntegerVariable> FindInteger(const char* uniform, std::size_t components) const;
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
