/*
 * Lists the animation commands that the fuzzer can play, each row pairing a function with choosers
 * for its leading arguments; arguments without a chooser are picked by type.
 */
#include "fuzz/lifetimes/assets.h"
#include "fuzz/lifetimes/command.h"

namespace lifetimes {
namespace {

constexpr auto BoneNumber = Between<0, 2>;
constexpr auto Sequence = Between<0, 1>;

// Drops the results, since the point is to read from an entity in whatever state earlier commands
// left it.
void ReadPlayback(Entity* entity) {
  for (const auto read : {Animating, AnimSeq, AnimLength}) read(entity);
  AnimTime(entity);
}

}  // namespace

Family AnimationCommands() {
  return {
      COMMAND(LoadAnimMesh, AnyModel, AnyParent),
      COMMAND(CreateBone, AnyMesh, AnyParent),
      COMMAND(SkinMesh, AnyMesh, Integer, Integer, BoneNumber, Number, BoneNumber, Number, BoneNumber),
      COMMAND(Animate),
      COMMAND(Animate, AnyMesh, Between<0, 4>, Number, Sequence),
      COMMAND(SetAnimTime, AnyMesh),
      // Baking takes as long as the frames are many.
      COMMAND(AddAnimSeq, AnyEntity, Between<-1, 6>),
      COMMAND(ExtractAnimSeq, AnyMesh),
      COMMAND(LoadAnimSeq, AnyEntity, AnyModel),
      COMMAND(SetAnimKey, AnyMesh),
      COMMAND(ReadPlayback),
  };
}

}  // namespace lifetimes
