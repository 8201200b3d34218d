/*
 * Builds shader materials and feeds them values in two ways. The Set methods bind the program,
 * write a value at once and unbind it again, while the Use methods store a binding for later
 * draws. Names are turned into locations during the call, so Link must come first, and stored
 * bindings are not looked up again after another link. A name or shape that does not fit is
 * dropped without an error.
 */
#include "mesh/surface/shader.h"

#include <algorithm>

#include "core/gl/draw_scope.h"
#include "core/gl/state.h"
#include "core/scene/entity.h"
#include "core/scene/global.h"
#include "mesh/surface/surface.h"

namespace veltrim {
namespace {

constexpr ValueShape kMatrix4{ValueShape::kMatrix, 4};

}  // namespace

Shader* Shader::CreateShaderMaterial(const std::string& name) {
  auto shader = std::make_unique<Shader>();
  shader->name = name.empty() ? "NoName" : name;
  shader->id = ShaderIDCount++;
  // The id keeps program names apart when shaders share a name: an unnamed first shader gets
  // "NoName0". Create may return null, and the shader is listed all the same.
  shader->program = ProgramObject::Create(shader->name + std::to_string(shader->id));
  shader_list_.PushBack(shader.get(), shader->list_link_);
  return shader.release();
}

void Shader::AmbientShader(Shader* shader) {
  Global::ambient_shader = shader;
  // A new ambient shader does not change the default program here; that happens when
  // ProgramAttriBegin runs for it. Only clearing it has work to do at once.
  if (shader || gl::DefaultProgramID == 0) return;
  // The 0 must be stored before ProgramAttriEnd, which binds whatever DefaultProgramID holds.
  gl::DefaultProgramID = 0;
  gl::ForgetState();
  ProgramAttriEnd();
}

GLuint Shader::AddShader(const std::string& file, GLenum type) {
  return program && !file.empty() ? Attach(CreateShader(file, type)) : 0;
}

GLuint Shader::AddShaderFromString(const std::string& source, GLenum type) {
  return program ? Attach(CreateShaderFromString(source, type)) : 0;
}

GLuint Shader::Attach(GLuint stage) {
  if (!stage) return 0;
  glAttachShader(program->program, stage);
  // GL now keeps it for exactly as long as the program.
  glDeleteShader(stage);
  // The name stays valid after the delete, because an attached stage is only marked for deletion.
  return stage;
}

void Shader::Link() {
  if (program) program->Link();
}

std::optional<FloatVariable> Shader::FindFloat(const char* variable, std::size_t components) const {
  // The name must match GL's list exactly, so a uniform array is found as "weights[0]" but not as
  // "weights". Integer lookups skip this test and get the array fallback of GetUniLoc.
  if (!program || !program->Lists(variable)) return std::nullopt;
  const int count = static_cast<int>(components);
  const GLint attribute = program->GetAttribLoc(variable);
  // Attributes are tried before uniforms and accepted with any component count; only a uniform has
  // its shape checked.
  if (attribute >= 0) return FloatVariable{attribute, count, true};
  const GLint uniform = UniformLocation(variable, {ValueShape::kFloat, count});
  if (uniform >= 0) return FloatVariable{uniform, count, false};
  return std::nullopt;
}

std::optional<IntegerVariable> Shader::FindInteger(const char* uniform, std::size_t components) const {
  const int count = static_cast<int>(components);
  const GLint location = UniformLocation(uniform, {ValueShape::kInteger, count});
  if (location >= 0) return IntegerVariable{location, count};
  return std::nullopt;
}

template <class Variable, class Number>
void Shader::SetNow(const std::optional<Variable>& variable, const Number* values) {
  if (!program) return;
  gl::ForgetState();
  // Also for a value that fits nothing: given to the ambient shader, it still makes that program the default.
  ProgramAttriBegin();
  if (variable) variable->Set(values);
  // A turn-on function may set values, and must not lose the program of its draw by that.
  turning_on_ ? turning_on_->ProgramAttriBegin() : ProgramAttriEnd();
}

template <class Variable, class Number>
void Shader::BindNumbers(const std::optional<Variable>& variable,
                         std::initializer_list<const Number*> pointers) {
  if (!variable) return;
  HostNumbers<Variable, Number> binding{*variable, {}};
  std::copy(pointers.begin(), pointers.end(), binding.pointers.begin());
  // The binding keeps the host's pointers and not their numbers, so these must stay readable for
  // as long as the shader is drawn with.
  bindings_.emplace_back(binding);
}

void Shader::SetFloats(const char* variable, std::initializer_list<float> values) {
  // An unlisted name stops here and leaves the bound program alone, whereas SetIntegers passes a
  // failed lookup on to SetNow, which still binds and unbinds.
  if (program && program->Lists(variable)) SetNow(FindFloat(variable, values.size()), values.begin());
}

void Shader::SetIntegers(const char* uniform, std::initializer_list<int> values) {
  SetNow(FindInteger(uniform, values.size()), values.begin());
}

void Shader::UseFloats(const char* variable, std::initializer_list<const float*> pointers) {
  // The lookup gets the number of pointers as the component count, so the count in the binding
  // matches the pointers copied.
  BindNumbers(FindFloat(variable, pointers.size()), pointers);
}

void Shader::UseIntegers(const char* uniform, std::initializer_list<const int*> pointers) {
  BindNumbers(FindInteger(uniform, pointers.size()), pointers);
}

void Shader::UseSurface(const char* attribute, Surface* surface, int kind) {
  const GLint location = program ? program->GetAttribLoc(attribute) : -1;
  if (location >= 0) bindings_.emplace_back(ArrayBinding{location, surface, kind});
}

void Shader::UseEntity(const char* uniform, Entity* entity, int mode) {
  if (mode != EntityMatrixBinding::world && mode != EntityMatrixBinding::rigid_inverse) return;
  const GLint location = UniformLocation(uniform, kMatrix4);
  if (location >= 0) bindings_.emplace_back(EntityMatrixBinding{location, entity, mode});
}

void Shader::UseMatrix(const char* uniform, int mode) {
  // The range test relies on the modes from model to model_view being consecutive numbers.
  if (mode < DrawMatrixBinding::model || mode > DrawMatrixBinding::model_view) return;
  const GLint location = UniformLocation(uniform, kMatrix4);
  if (location >= 0) bindings_.emplace_back(DrawMatrixBinding{location, mode});
}

void Shader::UseFunction(void (*turn_on)(), void (*turn_off)()) {
  if (!program) return;
  bindings_.emplace_back(FunctionBinding{turn_on, turn_off});
  calls_host_ = true;
}

void Shader::AddSampler(const char* uniform, int unit, Texture* texture, bool is_3d) {
  if (!program || samplers_.size() == kMaxSamplers) return;
  // The slot is taken before any check of texture, unit or uniform, so slots follow the order of
  // the calls even when nothing is sent to GL.
  samplers_.push_back({texture, unit, is_3d});
  if (!texture) return;
  const bool is_unit = unit >= 0 && unit < gl::features.image_units;
  // With 8 image units, units 0 to 7 are looked up; 8 passes an empty variable, which sets nothing
  // but still binds the program. One integer is the right shape because ShapeOf reports every
  // sampler type as that.
  SetNow(is_unit ? FindInteger(uniform, 1) : std::nullopt, &unit);
}

}  // namespace veltrim
