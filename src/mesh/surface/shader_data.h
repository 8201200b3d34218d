#pragma once

#include <array>
#include <variant>

#include "core/base/weak_ref.h"
#include "core/gl/gl.h"

// What a shader is fed at each draw. Every Send goes to the program that is bound.
namespace veltrim {

class Entity;
class Surface;
struct DrawCall;

/// A float uniform, or the constant value of a vertex attribute.
struct FloatVariable {
  void Set(const float* values) const;

  GLint location;
  int components;
  bool is_attribute;
};

struct IntegerVariable {
  void Set(const int* values) const;

  GLint location;
  int components;
};

/// Numbers in the host's memory.
template <class Variable, class Number>
struct HostNumbers {
  void Send(const DrawCall&) const {
    Number values[4] = {};
    for (int index = 0; index < variable.components; ++index) values[index] = *pointers[index];
    variable.Set(values);
  }

  Variable variable;
  std::array<const Number*, 4> pointers;
};

struct EntityMatrixBinding {
  static constexpr int world = 0, rigid_inverse = 1;

  void Send(const DrawCall&) const;

  GLint location;
  WeakRef<Entity> entity;
  int mode;
};

struct DrawMatrixBinding {
  static constexpr int model = 0, view = 1, projection = 2, model_view = 3;

  void Send(const DrawCall& call) const;

  GLint location;
  int mode;
};

struct ArrayBinding {
  static constexpr int positions = 1, uvs0 = 2, uvs1 = 3, normals = 4, rgb = 5, rgba = 6;

  /// Leaves the attribute without an array where there is none, or none as long as the draw needs.
  void Send(const DrawCall& call) const;

  GLint location;
  WeakRef<Surface> surface;  ///< Never given: whatever is being drawn.
  int kind;
};

struct FunctionBinding {
  void Send(const DrawCall&) const { Call(turn_on); }
  static void Call(void (*function)());

  void (*turn_on)();
  void (*turn_off)();
};

using FloatBinding = HostNumbers<FloatVariable, float>;
using IntegerBinding = HostNumbers<IntegerVariable, int>;
using ShaderData = std::variant<FloatBinding, IntegerBinding, EntityMatrixBinding, DrawMatrixBinding,
                                ArrayBinding, FunctionBinding>;

}  // namespace veltrim
