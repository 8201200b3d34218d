/*
 * Compiles shader stages, links programs and finds the locations of their variables. Linking fills
 * a map from each active name to its GL type, and GetUniLoc checks a value's shape against that
 * map before it asks GL. Stages must be attached before Link, and lookups find nothing until a
 * link has succeeded.
 */
#include "mesh/surface/program_object.h"

#include "core/base/file.h"
#include "core/gl/state.h"

namespace veltrim {
namespace {

constexpr std::size_t kShortestSource = 13;

ValueShape ShapeOf(GLenum type) {
  // Rows follow the order of ValueShape::Base, and a column is the component count less one.
  // GL_FLOAT_VEC3 is in row 0, column 2, and so gives kFloat with 3 components. GL_NONE fills the
  // place of a matrix of size 1, which does not exist.
  constexpr GLenum kTypes[][4] = {
      {GL_FLOAT, GL_FLOAT_VEC2, GL_FLOAT_VEC3, GL_FLOAT_VEC4},
      {GL_INT, GL_INT_VEC2, GL_INT_VEC3, GL_INT_VEC4},
      {GL_BOOL, GL_BOOL_VEC2, GL_BOOL_VEC3, GL_BOOL_VEC4},
      {GL_NONE, GL_FLOAT_MAT2, GL_FLOAT_MAT3, GL_FLOAT_MAT4},
      {GL_UNSIGNED_INT, GL_UNSIGNED_INT_VEC2, GL_UNSIGNED_INT_VEC3, GL_UNSIGNED_INT_VEC4}};
  for (int base = ValueShape::kFloat; base <= ValueShape::kOther; ++base) {
    for (int column = 0; column < 4; ++column) {
      if (kTypes[base][column] == type) return {static_cast<ValueShape::Base>(base), column + 1};
    }
  }
  // The many kinds of sampler all take the number of a unit.
  return {ValueShape::kInteger, 1};
}

bool Takes(ValueShape uniform, ValueShape value) {
  // GL converts numbers for a boolean uniform, but takes a matrix only through the matrix calls.
  // The component counts must agree in either case.
  const bool converts = uniform.base == ValueShape::kBoolean && value.base != ValueShape::kMatrix;
  return uniform.components == value.components && (uniform.base == value.base || converts);
}

/// The name under which GL lists the array that is named, or of which an element is.
std::string FirstElement(std::string_view name) {
  // Both "lights" and "lights[2]" become "lights[0]".
  if (!name.empty() && name.back() == ']') name = name.substr(0, name.rfind('['));
  return std::string(name) + "[0]";
}

GLint ProgramValue(GLuint program, GLenum property) {
  GLint value = 0;
  glGetProgramiv(program, property, &value);
  return value;
}

}  // namespace

GLuint CreateShader(const std::string& file, GLenum type) {
  std::optional<File> source = File::ReadFile(file);
  return source ? CreateShaderFromString(source->ReadAll(), type) : 0;
}

GLuint CreateShaderFromString(const std::string& source, GLenum type) {
  const GLuint stage = source.size() < kShortestSource ? 0 : glCreateShader(type);
  if (!stage) return 0;
  const char* text = source.c_str();
  // Null lengths tell GL that the text ends at its first zero character.
  glShaderSource(stage, 1, &text, nullptr);
  glCompileShader(stage);
  GLint compiled = GL_FALSE;
  glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
  if (compiled) return stage;
  glDeleteShader(stage);
  return 0;
}

std::unique_ptr<ProgramObject> ProgramObject::Create(std::string name) {
  auto object = std::make_unique<ProgramObject>();
  // The feature is checked first, so glCreateProgram is not called where programs are not
  // supported.
  object->program = gl::features.programs ? glCreateProgram() : 0;
  if (!object->program) return nullptr;
  object->name = std::move(name);
  ProgramObjectList.PushBack(object.get(), object->list_link_);
  return object;
}

ProgramObject::~ProgramObject() {
  if (program) glDeleteProgram(program);
}

void ProgramObject::Link() {
  glLinkProgram(program);
  glValidateProgram(program);
  linked = ProgramValue(program, GL_LINK_STATUS);
  if (linked) RefreshTypeMap();
}

void ProgramObject::RefreshTypeMap() {
  const auto list = [&](GLenum count, GLenum longest_name, auto describe) {
    // GL's longest length is 0 when there are no variables; the extra character keeps the buffer
    // from being empty.
    std::string text(ProgramValue(program, longest_name) + 1, '\0');
    for (GLint index = ProgramValue(program, count) - 1; index >= 0; --index) {
      GLint elements;
      GLenum type;
      describe(program, index, static_cast<GLsizei>(text.size()), nullptr, &elements, &type, text.data());
      // The buffer is as long as the longest name, so c_str() cuts the key at the terminator
      // instead of taking in the rest.
      type_map_[text.c_str()] = type;
    }
  };
  type_map_.clear();
  list(GL_ACTIVE_UNIFORMS, GL_ACTIVE_UNIFORM_MAX_LENGTH, glGetActiveUniform);
  list(GL_ACTIVE_ATTRIBUTES, GL_ACTIVE_ATTRIBUTE_MAX_LENGTH, glGetActiveAttrib);
}

void ProgramObject::Activate() const { gl::UseProgram(program); }

// This goes back to the default program, which is 0 only while no ambient shader has taken its
// place.
void ProgramObject::DeActivate() { gl::UseProgram(gl::DefaultProgramID); }

void ProgramObject::SetParameterArray(GLint location, const gl::Array& array) {
  // glVertexAttribPointer records the buffer that is bound when it is called, so the binding has
  // to come first.
  gl::BindArrayBuffer(array.buffer);
  glVertexAttribPointer(location, array.components, GL_FLOAT, GL_FALSE, array.stride, array.data);
  glEnableVertexAttribArray(location);
}

GLint ProgramObject::GetUniLoc(const char* uniform, ValueShape value) const {
  auto entry = type_map_.find(uniform);
  // An array is listed by its first element only, so the type of "lights[2]" is found under
  // "lights[0]".
  if (entry == type_map_.end()) entry = type_map_.find(FirstElement(uniform));
  if (entry == type_map_.end() || !Takes(ShapeOf(entry->second), value)) return -1;
  // The location is asked for under the caller's own name, so an element gets its own location,
  // and one past the end gets -1.
  return glGetUniformLocation(program, uniform);
}

GLint ProgramObject::GetAttribLoc(const char* attribute) const {
  // GL raises an error when asked for an attribute of a program that is not linked.
  return linked ? glGetAttribLocation(program, attribute) : -1;
}

}  // namespace veltrim
