#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/list.h"
#include "core/gl/batch.h"

namespace veltrim {

/// Both give the GL name of a compiled stage, or 0 for a source that is missing, too short or wrong.
GLuint CreateShader(const std::string& file, GLenum type);
GLuint CreateShaderFromString(const std::string& source, GLenum type);

/// The shape of the value of a GLSL variable.
struct ValueShape {
  enum Base { kFloat, kInteger, kBoolean, kMatrix, kOther };

  Base base;
  int components;
};

/// A GL program and what its link found. Only one whose shader could not be finished is ever destroyed.
class ProgramObject {
 public:
  static inline StaticList<ProgramObject> ProgramObjectList;

  /// Null when GL gives no program.
  static std::unique_ptr<ProgramObject> Create(std::string name);
  ~ProgramObject();

  void Link();
  /// Both are valid inside a gl::DrawScope. Only a linked program may be activated.
  void Activate() const;
  static void DeActivate();
  /// Points a vertex attribute at the array, and switches it on.
  static void SetParameterArray(GLint location, const gl::Array& array);

  /// Whether GL listed the name, letter for letter: an array is listed by its first element.
  bool Lists(std::string_view variable) const { return type_map_.find(variable) != type_map_.end(); }
  /// -1 for a uniform that the program lacks, or that GL would refuse a value of that shape for.
  GLint GetUniLoc(const char* uniform, ValueShape value) const;
  /// -1 for an attribute that the program lacks.
  GLint GetAttribLoc(const char* attribute) const;

  GLuint program = 0;
  std::string name;
  bool linked = false;

 private:
  void RefreshTypeMap();

  std::map<std::string, GLenum, std::less<>> type_map_;  // Of the active uniforms and attributes.
  ListLink<ProgramObject> list_link_;
};

}  // namespace veltrim
