/*
 * Lists the commands for the entity tree, for movement, and for cameras and lights, as three
 * families. Most entries call the library directly; the wrappers exist where a call needs matching
 * arguments, a sequence of calls, or protection for the names by which ground is recognized. What
 * the reading commands return is of no interest, only that the reads themselves touch valid
 * memory.
 */
#include "fuzz/lifetimes/command.h"

namespace lifetimes {
namespace {

// FindChild draws from the same names as Rename, so a search can meet a name that was set earlier.
const char* AnyName() { return OneOf<const char*>({"", "bone0", "a name too long to be stored in place"}); }

/// The kinds without a class are told by their names.
void Rename(Entity* entity, const char* name) {
  // Terrains, geospheres and octrees have an empty class. Renaming one would make AnyTerrain and
  // its like lose sight of it.
  if (*EntityClass(entity)) NameEntity(entity, name);
}

void TakePlaceOf(Entity* entity, Entity* other, int global) {
  float matrix[16], position[3];
  EntityTransform(other, matrix);
  // A nonzero global takes the other's matrix from EntityMatrix, zero the copy that
  // EntityTransform wrote. The position follows in the same space.
  TransformEntity(entity, global ? EntityMatrix(other) : matrix);
  EntityPositionVector(other, position, global);
  PositionEntityVector(entity, position, global);
}

void ReadPlace(Entity* entity, int global) {
  for (const auto read : {EntityX, EntityY, EntityZ, EntityPitch, EntityYaw, EntityRoll, EntityScaleX,
                          EntityScaleY, EntityScaleZ}) {
    read(entity, global);
  }
}

// The largest near range, 4, is below the smallest far range, 5, so each pair that CameraRange
// gets is in order.
float NearRange() { return OneOf<float>({0.1f, 1, 4}); }
float FarRange() { return OneOf<float>({5, 10, 1000}); }
float Zoom() { return OneOf<float>({2, 3, 30}); }
int LightType() { return OneOf({1, 2, 3, -1, -2, -3}); }
// Both angles of a light are drawn on their own, so the first can be the larger or the smaller
// one.
float ConeAngle() { return static_cast<float>(Between<0, 180>()); }

}  // namespace

// AnyParent picks among all live entities, so a new parent can be the entity itself or one of its
// descendants.
Family TreeCommands() {
  return {
      COMMAND(CreatePivot, AnyParent),
      COMMAND(CopyEntity, AnyEntity, AnyParent),
      COMMAND(EntityParent, AnyEntity, AnyParent),
      COMMAND(FreeEntity),
      COMMAND(GetParentEntity),
      COMMAND(GetChild),
      COMMAND(FindChild, AnyEntity, AnyName),
      COMMAND(Rename, AnyEntity, AnyName),
      COMMAND(HideEntity),
      COMMAND(ShowEntity),
      COMMAND(EntityHidden),
      COMMAND(EntityOrder),
  };
}

Family MovementCommands() {
  return {
      COMMAND(PositionEntity),
      COMMAND(MoveEntity),
      COMMAND(TranslateEntity),
      COMMAND(RotateEntity),
      COMMAND(TurnEntity, OrNull<AnyEntity>),
      COMMAND(ScaleEntity),
      COMMAND(PointEntity),
      COMMAND(AlignToVector),
      COMMAND(TakePlaceOf),
      COMMAND(ReadPlace),
      COMMAND(EntityDistance),
      COMMAND(DeltaPitch),
      COMMAND(DeltaYaw),
      COMMAND(TFormPoint, Number, Number, Number, AnyParent, AnyParent),
      COMMAND(TFormVector, Number, Number, Number, AnyParent, AnyParent),
      COMMAND(TFormNormal, Number, Number, Number, AnyParent, AnyParent),
  };
}

// Viewports have at least one pixel each way but may stick out of the 16 by 16 screen: an offset
// of 8 with a width of 20 ends at 28.
Family ViewCommands() {
  return {
      COMMAND(NewCamera, AnyParent),
      COMMAND(CameraViewport, AnyCamera, Between<-4, 8>, Between<-4, 8>, Between<1, 20>, Between<1, 20>),
      COMMAND(CameraClsColor, AnyCamera),
      COMMAND(CameraClsMode, AnyCamera),
      COMMAND(CameraRange, AnyCamera, NearRange, FarRange),
      COMMAND(CameraZoom, AnyCamera, Zoom),
      COMMAND(CameraProjMode, AnyCamera),
      COMMAND(CameraFogMode, AnyCamera),
      COMMAND(CameraFogColor, AnyCamera),
      COMMAND(CameraFogRange, AnyCamera),
      COMMAND(CameraProject, AnyCamera),
      COMMAND(EntityInView, AnyEntity, AnyCamera),
      COMMAND(CreateLight, LightType, AnyParent),
      COMMAND(LightColor, AnyLight),
      COMMAND(LightRange, AnyLight),
      COMMAND(LightConeAngles, AnyLight, ConeAngle, ConeAngle),
  };
}

}  // namespace lifetimes
