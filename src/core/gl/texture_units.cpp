/*
 * Keeps a copy of what each texture unit was last told and sends GL the parts of a new request
 * that differ. UnitSet::Use passes a unit to Apply, which compares, sends and records; Finish then
 * applies the default, switched-off unit to the others that are on or unknown. ForgetUnits marks
 * units unknown at the start of a draw scope, which forces the next Apply to send without trusting
 * the copy. ReleaseUnits switches off what is still on at the end.
 */
#include "core/gl/texture_units.h"

#include <cstring>

#include "core/gl/state.h"

namespace veltrim::gl {
namespace {

TextureUnit last_told[kMaxTextureUnits];
std::uint32_t units_on = 0;
std::uint32_t units_unknown = 0;  // The host may have changed these since.
Known<int> active_unit;

std::uint32_t Bit(int index) { return std::uint32_t{1} << index; }

// GL_NONE matches no target and so disables all three.
void SendTarget(GLenum wanted) {
  for (const GLenum target : {GL_TEXTURE_2D, GL_TEXTURE_3D, GL_TEXTURE_CUBE_MAP}) {
    detail::Switch(target, target == wanted);
  }
}

void SendImage(const TextureUnit& unit, GLenum old_target) {
  // A unit holds a separate binding for each target, so binding the new target would leave the old
  // texture bound.
  if (old_target != GL_NONE && old_target != unit.target) glBindTexture(old_target, 0);
  if (unit.target == GL_NONE) return;
  glBindTexture(unit.target, unit.name);
  if (!unit.sampling) return;
  glTexParameteri(unit.target, GL_TEXTURE_MIN_FILTER, unit.sampling->min_filter);
  glTexParameteri(unit.target, GL_TEXTURE_MAG_FILTER, unit.sampling->mag_filter);
  glTexParameteri(unit.target, GL_TEXTURE_WRAP_S, unit.sampling->wrap_s);
  glTexParameteri(unit.target, GL_TEXTURE_WRAP_T, unit.sampling->wrap_t);
  if (unit.target == GL_TEXTURE_CUBE_MAP) glTexParameteri(unit.target, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
}

void SendCombine(Combine combine) {
  // Indexed by Combine, so the order must match the enum. The last two share GL_COMBINE and differ
  // in the function and scale set below: for kModulateTwice, 0.5 times 0.5 gives 0.5 instead of
  // 0.25.
  constexpr GLint kModes[] = {GL_REPLACE, GL_DECAL, GL_MODULATE, GL_ADD, GL_COMBINE, GL_COMBINE};
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, kModes[static_cast<int>(combine)]);
  glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, combine == Combine::kDot3 ? GL_DOT3_RGB : GL_MODULATE);
  glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, combine == Combine::kModulateTwice ? 2 : 1);
}

void SendGeneration(Generation generation) {
  struct Mode {
    GLint name;
    int axes;
  };
  // Indexed by Generation, with the number of axes, from S on, that GL generates. A sphere map
  // switches on S and T and switches off R. Point sprites generate no axis here and use coordinate
  // replacement instead.
  constexpr Mode kModes[] = {
      {0, 0}, {GL_OBJECT_LINEAR, 2}, {GL_SPHERE_MAP, 2}, {GL_REFLECTION_MAP, 3}, {GL_NORMAL_MAP, 3}, {0, 0}};
  const Mode mode = kModes[static_cast<int>(generation)];
  for (int axis = 0; axis < 3; ++axis) {
    detail::Switch(GL_TEXTURE_GEN_S + axis, axis < mode.axes);
    if (axis < mode.axes) glTexGeni(GL_S + axis, GL_TEXTURE_GEN_MODE, mode.name);
  }
  if (features.programs) glTexEnvi(GL_POINT_SPRITE, GL_COORD_REPLACE, generation == Generation::kPointSprite);
}

void SendCoordinates(const Array& array) {
  if (!array) {
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    return;
  }
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  BindArrayBuffer(array.buffer);
  glTexCoordPointer(array.components, GL_FLOAT, array.stride, array.data);
}

// Leaves the texture matrix mode active, so later matrix calls must choose their mode through
// MatrixMode.
void SendMatrix(const std::optional<Matrix>& matrix) {
  MatrixMode(GL_TEXTURE);
  matrix ? glLoadMatrixf(matrix->data()) : glLoadIdentity();
}

// Compares bytes, so equal matrices that differ in the sign of a zero, or an explicit identity
// against none, merely cost one more send.
bool SameMatrix(const std::optional<Matrix>& a, const std::optional<Matrix>& b) {
  return a && b ? std::memcmp(a->data(), b->data(), sizeof(Matrix)) == 0 : !a && !b;
}

void Apply(int index, const TextureUnit& unit) {
  TextureUnit& old = last_told[index];
  const bool unknown = units_unknown & Bit(index);
  // Activates the unit just when something has to be sent, so an unchanged unit costs no GL call.
  // An unknown unit sends each part that its index allows.
  const auto must_send = [&](bool same) {
    if (same && !unknown) return false;
    ActivateUnit(index);
    return true;
  };

  if (must_send(unit.target == old.target && unit.name == old.name && unit.sampling == old.sampling)) {
    SendImage(unit, old.target);
  }
  // Units past the fixed pipeline's count have no enable switch or combine mode, and those past
  // the coordinate count no generation, array or matrix. Shaders can still sample their images.
  if (index < features.fixed_units) {
    if (must_send(unit.target == old.target)) SendTarget(unit.target);
    if (must_send(unit.combine == old.combine)) SendCombine(unit.combine);
  }
  if (index < features.coordinate_units) {
    if (must_send(unit.generation == old.generation)) SendGeneration(unit.generation);
    if (must_send(unit.coordinates == old.coordinates)) SendCoordinates(unit.coordinates);
    if (must_send(SameMatrix(unit.matrix, old.matrix))) SendMatrix(unit.matrix);
  }
  old = unit;
  units_unknown &= ~Bit(index);
  units_on = unit.target != GL_NONE || unit.coordinates ? units_on | Bit(index) : units_on & ~Bit(index);
}

// Works on its own copy of the mask, because Apply changes units_on and units_unknown during the
// loop.
void SwitchOff(std::uint32_t units) {
  for (int index = 0; units != 0; ++index, units >>= 1) {
    if (units & 1) Apply(index, {});
  }
}

}  // namespace

void ActivateUnit(int index) {
  if (!active_unit.Becomes(index)) return;
  glActiveTexture(GL_TEXTURE0 + index);
  // A higher unit has no coordinate array, and GL would reject it as the client unit.
  if (index < features.coordinate_units) glClientActiveTexture(GL_TEXTURE0 + index);
}

void UnitSet::Use(int index, const TextureUnit& unit) {
  if (index < 0 || index >= features.image_units) return;
  used_ |= Bit(index);
  Apply(index, unit);
}

// With units 0 and 1 on, 0 to 3 unknown and 0 used, this switches off 1, 2 and 3.
void UnitSet::Finish() const { SwitchOff((units_on | units_unknown) & ~used_); }

// The shift is done in 64 bits so that a count of 32 is defined and gives a full mask; a count of
// 8 gives 0xFF. Units still on stay in the mask even above that range.
void detail::ForgetUnits() {
  // What the host leaves on a higher unit cannot reach our draws.
  const auto reaching_draws = static_cast<std::uint32_t>((std::uint64_t{1} << features.coordinate_units) - 1);
  units_unknown = units_on | reaching_draws;
  active_unit.Forget();
}

void detail::ReleaseUnits() {
  SwitchOff(units_on);
  ActivateUnit(0);
}

}  // namespace veltrim::gl
