/*
 * Times whole frames of the engine over four kinds of scene: cubes in view, a field mostly out of
 * view, sprites and animated characters. `Frame` sets up the camera and the light, and its
 * subclasses fill `copies_`. A step sways the camera, lets `Play` change the scene, then updates
 * and renders it. `Check` and `TrianglesDrawn` ask the engine afterwards what is in view, so
 * `copies_` must hold just the copies that are alive.
 */
#include <algorithm>
#include <vector>

#include "opengl.h"
#include "picture.h"
#include "support/temp_folder.h"
#include "workloads/scenery.h"
#include "workloads/workloads.h"

namespace bench {
namespace {

/// Copies of one model under one directional light, seen by a swaying camera.
class Frame : public Workload {
 public:
  // `frame_` is raised before `Play` runs, so `Play` sees 1 in the first step. The flush hands the
  // commands to the driver without waiting for them to finish; `HandWritten` ends its step the
  // same way, which keeps the two times comparable.
  void Step() override {
    RotateEntity(camera_, 0, SwayAt(frame_++), 0, false);
    Play();
    UpdateWorld(1);
    RenderWorld();
    glFlush();
  }

  void Check() override { Expect("copies in view", CountInView(), copies_.size()); }
  int TrianglesDrawn() override { return CountInView() * triangles_each_; }

 protected:
  explicit Frame(int triangles_each) : triangles_each_(triangles_each) {
    CameraRange(camera_, 1, kFarRange);
    RotateEntity(CreateLight(1, nullptr), kLightPitch, kLightYaw, 0, false);
  }

  /// What the host does in each frame.
  virtual void Play() {}

  // The place is drawn from the dice before the colour. `HandWritten` keeps the same order, so
  // equal dice give both scenes the same places and colours.
  Entity* AddCopy(Entity* model, const Triple& place) {
    Entity* copy = copies_.emplace_back(CopyEntity(model, nullptr));
    const auto [red, green, blue] = dice_.Color();
    PositionEntityVector(copy, place.data(), false);
    EntityColor(copy, red, green, blue, false);
    return copy;
  }

  /// Frees the model.
  void FillView(Entity* model, int count) {
    while (count-- > 0) AddCopy(model, dice_.PlaceInView());
    // The model is not in `copies_`, so if it stayed in the world it could be drawn without being
    // counted.
    FreeEntity(model);
  }

  // Hidden copies add no triangles, so they are left out wherever the camera points.
  int CountInView() const {
    return std::count_if(copies_.begin(), copies_.end(),
                         [&](Entity* copy) { return !EntityHidden(copy) && EntityInView(copy, camera_); });
  }

  // Initialised before the constructor bodies run, so that `Frame` and its subclasses can both
  // adjust it.
  Camera* const camera_ = CreateCamera(nullptr);
  std::vector<Entity*> copies_;
  Dice dice_;
  int frame_ = 0;

 private:
  int triangles_each_;
};

class CubeFrame : public Frame {
 public:
  CubeFrame(int count, CubesAre kind) : Frame(kCubeTriangles), turned_(kind == CubesAre::kTurned) {
    Mesh* cube = CreateCube(nullptr);
    // Set on the model before it is copied, because `AddCopy` gives a copy its colour but no
    // alpha.
    if (kind == CubesAre::kBlended) EntityAlpha(cube, 0.5f, false);
    FillView(cube, count);
  }

 private:
  void Play() override {
    if (!turned_) return;
    for (Entity* cube : copies_) TurnEntity(cube, 1, 2, 3, false);
  }

  bool turned_;
};

class FieldFrame : public Frame {
 public:
  // The range comes to 1000 * 0.1414 = 141.4, so the camera sees about 20,000 of the plain's
  // 1,000,000 square units. That is 2%, or some 1,000 of 50,000 cubes.
  FieldFrame(int count, EachFrame change) : Frame(kCubeTriangles), change_(change) {
    // The camera sees a right-angled triangle of the plain, whose area is the square of its range.
    CameraRange(camera_, 1, 2 * kHalfSide * std::sqrt(0.02f));
    PositionEntity(camera_, 0, 12, 0, false);
    // Before the cubes, so that everything after it in the tree is a cube.
    group_ = CreatePivot(nullptr);
    for (Entity*& half : halves_) half = CreatePivot(group_);
    mover_ = CreatePivot(halves_[0]);
    Mesh* cube = CreateCube(nullptr);
    while (count-- > 0) AddCopy(cube, PlaceOnPlain());
    FreeEntity(cube);
  }

  // The places are random, so the share is rounded: of 50,000 cubes, 750 to 1,249 in view pass as
  // 2%.
  void Check() override { Expect("percent in view", std::lround(100.0 * CountInView() / copies_.size()), 2); }

 private:
  static constexpr float kHalfSide = 500;

  Triple PlaceOnPlain() {
    return {dice_.Between(-kHalfSide, kHalfSide), 0, dice_.Between(-kHalfSide, kHalfSide)};
  }

  void Play() override {
    // Two frames in a row choose the same cube: 2 and 3 both give index 1. That cube is hidden in
    // the first of them and shown again in the second.
    Entity*& cube = copies_[frame_ / 2 % copies_.size()];
    switch (change_) {
      case EachFrame::kNothingChanges: return;
      case EachFrame::kOneIsReplaced: return Replace(cube);
      case EachFrame::kFirstGetsAChild: return ReplaceChild(copies_[0]);
      case EachFrame::kOneIsHidden: return EntityHidden(cube) ? ShowEntity(cube) : HideEntity(cube);
      case EachFrame::kOneIsReshaped:
        return VertexCoords(GetSurface(copies_[0], 1), 0, -1, SwayAt(frame_), -1);
      case EachFrame::kOnePivotChangesParent:
        // Goes back and forth between the halves, so the number of entities stays the same.
        return EntityParent(mover_, GetParentEntity(mover_) == halves_[0] ? halves_[1] : halves_[0], 0);
    }
  }

  // Takes the slot by reference, so that `copies_` ends up with the new entity. The copy is made
  // first because the cube to be freed is its source.
  void Replace(Entity*& cube) {
    Entity* copy = CopyEntity(cube, nullptr);
    PositionEntityVector(copy, PlaceOnPlain().data(), false);
    FreeEntity(cube);
    cube = copy;
  }

  // Children are numbered from 1. The first call finds none and only creates; a later one frees
  // the pivot of the call before, so children do not pile up.
  static void ReplaceChild(Entity* parent) {
    if (Entity* child = GetChild(parent, 1)) FreeEntity(child);
    CreatePivot(parent);
  }

  EachFrame change_;
  Pivot* group_;
  Entity* halves_[2];
  Pivot* mover_;
};

host::Picture Spark() {
  constexpr int kSize = 32;
  constexpr float kRadius = kSize / 2;
  host::Picture spark(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Gives 255 at the centre and 127 at 8 pixels from it. The corners lie beyond the radius,
      // where the clamp to 0 matters: a negative float has no defined value as a byte.
      const auto glow =
          static_cast<std::uint8_t>(255 * std::max(0.f, 1 - std::hypot(x - kRadius, y - kRadius) / kRadius));
      spark.At(x, y) = {glow, glow, glow};
    }
  }
  return spark;
}

class SpriteFrame : public Frame {
 public:
  explicit SpriteFrame(int count) : Frame(2) {
    const TempFolder folder;
    const std::string file = folder.Path("spark.png");
    Spark().SavePng(file);
    Sprite* sprite = LoadSprite(file.c_str(), 1, nullptr);
    // Like the alpha of the cubes, set before `FillView` because the copies are not given it one
    // by one.
    SpriteRenderMode(sprite, 2);
    FillView(sprite, count);
  }
};

class CrowdFrame : public Frame {
 public:
  explicit CrowdFrame(int count) : Frame(kCharacterTriangles) {
    const TempFolder folder;
    Mesh* character = LoadAnimMesh(folder.Write("character.b3d", CharacterFile()).c_str(), nullptr);
    ScaleEntity(character, 3, 3, 3, false);
    FillView(character, count);
    // The speeds differ, so the copies drift apart and one frame holds many different poses.
    for (Entity* copy : copies_) Animate(copy, 1, dice_.Between(0.5f, 1.5f), 0, 0);
  }

  void Check() override {
    Frame::Check();
    // How many frames were timed decides where each copy is in its sequence, and in some stretches the
    // character holds still: so every copy must be playing, and the bones must be seen to bend in some.
    const auto is_playing = [](Entity* copy) { return Animating(copy) && AnimTime(copy) != 0; };
    const auto is_bent = [](Entity* copy) { return EntityRoll(FindChild(copy, "bone6"), false) != 0; };
    Expect("copies in motion", std::count_if(copies_.begin(), copies_.end(), is_playing), copies_.size());
    Expect("some copies bent", std::any_of(copies_.begin(), copies_.end(), is_bent), true);
  }
};

}  // namespace

Maker Cubes(int count, CubesAre kind) { return MakerOf<CubeFrame>(count, kind); }
Maker CubeField(int count, EachFrame change) { return MakerOf<FieldFrame>(count, change); }
Maker BatchedSprites(int count) { return MakerOf<SpriteFrame>(count); }
Maker AnimatedCopies(int count) { return MakerOf<CrowdFrame>(count); }

}  // namespace bench
