// The Windows DLL allocates by itself, so nothing here could make it fail.
#ifndef _WIN32

#include "support/allocation_count.h"
#include "support/drawn_kinds.h"
#include "support/gl_queries.h"
#include "support/model_files/3ds_files.h"
#include "support/model_files/b3d_files.h"
#include "support/model_files/md2_files.h"
#include "support/model_files/x_files.h"
#include "support/modes.h"
#include "support/scene_fixture.h"

namespace {

// Discard picks among these overloads by the static type of what was made. A pointer to a derived
// class prefers the overload for its base to the one for void*, so the last one takes just the
// types that have no overload of their own.
void Free(Entity* entity) { FreeEntity(entity); }
void Free(Brush* brush) { FreeBrush(brush); }
void Free(Texture* texture) { FreeTexture(texture); }
void Free(ShadowObject* shadow) { FreeShadow(shadow); }
void Free(Constraint* constraint) { FreeConstraint(constraint); }
void Free(RigidBody* body) { FreeRigidBody(body); }
void Free(Action* action) { FreeAction(action), UpdateWorld(1); }
/// Surfaces, shaders, post effects and stencils have no such command.
void Free(void*) {}

int CountDescendants(Entity* entity) {
  int count = 0;
  // Children are numbered from one, and a null child ends the count.
  for (int number = 1; Entity* child = GetChild(entity, number); ++number)
    count += 1 + CountDescendants(child);
  return count;
}

class OutOfMemoryTest : public SceneTest {
 protected:
  /// Fails each allocation of `make` in turn, until there is none left to fail. Every try has a new world,
  /// since only ClearWorld gives the memory of freed entities back.
  template <class Make>
  void ExpectNullAndNothingLeft(const char* name, Make make) {
    // Puts the name of the call into each failure message below, as all the calls share these
    // assertions.
    SCOPED_TRACE(name);
    // Once without a failure, so that the tables which only ever grow have grown.
    Furnish();
    Discard(make());
    // Counted after Discard has cleared the world, the same state in which the loop counts again.
    const int gl_objects = CountGlObjects();
    const std::size_t bytes = AllocatedBytes();
    for (int number = 0;; ++number) {
      Furnish();
      // Starts from the parent of `parent`, so that an entity left beside `parent` shows as well
      // as one left below it.
      const int entities = CountDescendants(GetParentEntity(parent));
      // The decltype takes the pointer type without calling `make`, so no allocation happens ahead
      // of the count.
      decltype(make()) made = nullptr;
      // False means that `make` finished before reaching allocation `number`, so there is nothing
      // left to fail. With three allocations, rounds 0 to 2 fail one each and round 3 succeeds and
      // ends the test.
      if (!FailAllocation(number, [&] { made = make(); })) {
        // Success in round 0 would mean that no allocation was ever made to fail, and the test
        // would have shown nothing.
        EXPECT_GT(number, 0);
        ASSERT_NE(made, nullptr);
        return Discard(made);
      }
      // The loop has no bound of its own, so these have to be ASSERTs, which return at the first
      // failure. That is also why the function returns void.
      ASSERT_EQ(made, nullptr) << "allocation " << number;
      ASSERT_EQ(CountDescendants(GetParentEntity(parent)), entities) << "allocation " << number;
      // The 0 keeps the textures, so one that the failed call left behind is still there to be
      // counted. The entities had to be counted before this, as clearing removes them.
      ClearWorld(1, 0);
      ASSERT_EQ(AllocatedBytes(), bytes) << "allocation " << number;
      ASSERT_EQ(CountGlObjects(), gl_objects) << "allocation " << number;
    }
  }

  // Runs again in each round, because ClearWorld has freed the previous entities and the pointers
  // to them dangle.
  void Furnish() {
    parent = CreatePivot(nullptr);
    camera = CreateCamera(nullptr);
    cube = CreateCube(nullptr);
    ball = CreateSphere(3, nullptr);
    MoveEntity(ball, 1, 0.2f, 0.1f);
    fluid = CreateFluid();
    // Without make_source, `source` is left unset, so only tests that set make_source may use it.
    if (make_source) source = make_source();
  }

  template <class Object>
  void Discard(Object* object) {
    Free(object);
    // The second argument says whether textures go too. They stay while there is something to be
    // copied.
    ClearWorld(1, !make_source);
  }

  Entity *parent, *camera, *cube, *ball, *fluid, *source;
  /// What is to be copied. While it is set, the textures stay.
  std::function<Entity*()> make_source;
};

// The call sits in a lambda, so its arguments are evaluated afresh in each round and `parent` or
// `cube` mean the entities that Furnish has just made. Evaluated once outside, they would point to
// freed ones.
#define EXPECT_CLEAN_FAILURE(call) ExpectNullAndNothingLeft(#call, [&] { return call; })

TEST_F(OutOfMemoryTest, CreatingGivesNullAndLeavesNothing) {
  // A braced list needs one type for all its elements, so the functions are grouped by signature:
  // those that take just a parent here, those that take a number as well below.
  for (const auto create :
       {CreatePivot, CreateCamera, CreateMesh, CreateCube, CreatePlane, CreateQuad, CreateSprite}) {
    EXPECT_CLEAN_FAILURE(create(parent));
  }
  for (const auto create : {CreateSphere, CreateTerrain, CreateGeosphere, CreateVoxelSprite}) {
    EXPECT_CLEAN_FAILURE(create(4, parent));
  }
  EXPECT_CLEAN_FAILURE(CreateCylinder(3, 1, parent));
  EXPECT_CLEAN_FAILURE(CreateCone(3, 1, parent));
  EXPECT_CLEAN_FAILURE(CreateLight(1, parent));
  EXPECT_CLEAN_FAILURE(CreateOcTree(1, 1, 1, parent));
  EXPECT_CLEAN_FAILURE(CreateParticleEmitter(cube, parent));
  EXPECT_CLEAN_FAILURE(CreateFluid());
  EXPECT_CLEAN_FAILURE(CreateBlob(fluid, 1, parent));
  EXPECT_CLEAN_FAILURE(CreateBone(cube, parent));
  EXPECT_CLEAN_FAILURE(MeshCSG(cube, ball, 0));

  EXPECT_CLEAN_FAILURE(CreateSurface(ball, nullptr));
  EXPECT_CLEAN_FAILURE(CreateBrush(1, 1, 1));
  EXPECT_CLEAN_FAILURE(GetEntityBrush(cube));
  EXPECT_CLEAN_FAILURE(GetSurfaceBrush(GetSurface(cube, 1)));
  EXPECT_CLEAN_FAILURE(CreateTexture(4, 4, 0));
  EXPECT_CLEAN_FAILURE(ActMoveBy(cube, 1, 0, 0, 1));
  EXPECT_CLEAN_FAILURE(CreateConstraint(cube, ball, 1));
  EXPECT_CLEAN_FAILURE(CreateRigidBody(cube, ball, parent, camera, fluid));
  EXPECT_CLEAN_FAILURE(CreateShadow(cube, 0, nullptr));
  EXPECT_CLEAN_FAILURE(CreateStencil());
  EXPECT_CLEAN_FAILURE(CreatePostFX(camera, 2));
}

TEST_F(OutOfMemoryTest, LoadingGivesNullAndLeavesNothing) {
  using namespace model_files;
  // 12 by 2 pixels hold six squares of side 2, enough for the six faces of a cube map and for the
  // four frames of the animated textures below.
  const std::string image = SaveImage("image.png", Picture(12, 2, kRed));
  EXPECT_CLEAN_FAILURE(LoadTexture(image.c_str(), kCubeMap));
  EXPECT_CLEAN_FAILURE(LoadAnimTexture(image.c_str(), 0, 2, 2, 0, 4));
  EXPECT_CLEAN_FAILURE(LoadMaterial(image.c_str(), 0, 2, 2, 0, 4));
  EXPECT_CLEAN_FAILURE(LoadBrush(image.c_str(), 0, 1, 1));
  EXPECT_CLEAN_FAILURE(LoadSprite(image.c_str(), 0, parent));
  EXPECT_CLEAN_FAILURE(LoadTerrain(image.c_str(), parent));
  EXPECT_CLEAN_FAILURE(LoadGeosphere(image.c_str(), parent));

  const std::string stage = files.Write("vertex.glsl", "void main() { gl_Position = ftransform(); }");
  // A short std::string is usually stored in the object itself, whereas a long one needs an
  // allocation, which can then be made to fail.
  EXPECT_CLEAN_FAILURE(LoadShader("a shader with a long name", stage.c_str(), ""));

  // The models in the three formats below name the image as their texture, so the failures also
  // reach the texture being loaded in the middle of a model.
  const std::string textured_b3d = b3d::File(
      b3d::Chunk("TEXS", b3d::TextureRecord(image)) + b3d::Brushes(1, b3d::BrushRecord({1, 1, 1}, 0, {0})) +
      b3d::Node("", b3d::MeshChunk(b3d::Vertices({{0, 0, 0}}) + b3d::Triangles({{0, 0, 0}}, 0))));
  const std::string textured_3ds =
      three_ds::File(three_ds::MaterialBlock("skin", three_ds::Map(0, image)) +
                     three_ds::Object(three_ds::Vertices(Sheet(1, 1)) +
                                      three_ds::Faces(Sheet(1, 1), three_ds::Group("skin", {0}))));
  const std::string textured_x = x::File(x::Frame(
      "sheet",
      x::MeshTemplate(Sheet(1, 1),
                      x::MaterialList(1, {0, 0}, x::MaterialTemplate("skin", {1, 1, 1, 1}, image)))));
  for (const std::string& model :
       {files.Write("skinned.b3d", b3d::SkinnedModel(2, 4, 2)), files.Write("textured.b3d", textured_b3d),
        files.Write("model.md2", md2::RipplingModel(4, 2)), files.Write("model.3ds", textured_3ds)}) {
    SCOPED_TRACE(model);
    EXPECT_CLEAN_FAILURE(LoadMesh(model.c_str(), parent));
    EXPECT_CLEAN_FAILURE(LoadAnimMesh(model.c_str(), parent));
  }
  const std::string x_model = files.Write("model.x", textured_x);
  EXPECT_CLEAN_FAILURE(LoadMesh(x_model.c_str(), parent));
}

TEST_F(OutOfMemoryTest, CopyingGivesNullAndLeavesNothing) {
  const KindSupplies supplies(files);
  for (const DrawnKind& kind : DrawnKinds()) {
    // Furnish calls this in each round, since the source is lost with the world. The lambda refers
    // to `kind` and is replaced in the next pass.
    make_source = [&] {
      Pivot* place = CreatePivot(nullptr);
      NameEntity(place, "a name too long to be stored in place");
      kind.make(supplies, place);
      return place;
    };
    // Called without the macro so that the messages name the kind, as the text of the call is the
    // same for all of them.
    ExpectNullAndNothingLeft(kind.name, [&] { return CopyEntity(source, parent); });
  }
  make_source = [&] { return LoadAnimMesh(supplies.skinned_model.c_str(), nullptr); };
  EXPECT_CLEAN_FAILURE(CopyMesh(source, parent));
  EXPECT_CLEAN_FAILURE(RepeatMesh(source, parent));
}

/// Fails each allocation of `work` in turn, in a new scene each time, and then goes on with that scene.
void ExpectWorldGoesOn(const std::function<Entity*(Entity* place)>& make,
                       const std::function<void(Entity*)>& work) {
  // True just to enter the loop, which ends after the first round in which no allocation was left
  // to fail.
  bool failed = true;
  for (int number = 0; failed; ++number) {
    ClearWorld(1, 0);
    Camera* camera = CreateCamera(nullptr);
    CameraViewport(camera, 0, 0, 16, 16);
    // The range of 4 to 9 takes in `place`, which is 6 units away, so that what is made there can
    // be drawn.
    CameraRange(camera, 4, 9);
    Pivot* place = CreatePivot(nullptr);
    PositionEntity(place, 0, 0, 6, 0);
    Entity* made = make(place);
    failed = FailAllocation(number, [&] { work(made); });
    // The same work runs again without a forced failure, on whatever the first run left half done.
    // The frame after it must then finish without a GL error.
    work(made);
    UpdateWorld(1);
    RenderWorld();
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "allocation " << number;
  }
}

TEST_F(OutOfMemoryTest, TheWorldGoesOnAfterAFailedFrame) {
  const KindSupplies supplies(files);
  for (const DrawnKind& kind : DrawnKinds()) {
    SCOPED_TRACE(kind.name);
    const auto make = [&](Entity* place) {
      kind.make(supplies, place);
      // Comes after the kind is made, since the last argument passes the type on to the children
      // that `place` has by now.
      EntityType(place, 2, 1);
      Pivot* mover = CreatePivot(nullptr);
      EntityType(mover, 1, 0);
      return mover;
    };
    ExpectWorldGoesOn(make, [](Entity* mover) {
      // Set inside the work, so that the allocations for the collision rule are among those that
      // fail. The move of 6 then takes the mover from the origin to `place`, into whatever stands
      // there.
      Collisions(1, 2, kPolygons, kSlide);
      MoveEntity(mover, 0, 0, 6);
      UpdateWorld(1);
      RenderWorld();
    });
  }
}

TEST_F(OutOfMemoryTest, TheWorldGoesOnAfterAFailedEdit) {
  const std::string model = files.Write("model.b3d", model_files::b3d::SkinnedModel(1, 4, 1));
  const auto edit = [&](Mesh* mesh) {
    Surface* surface = GetSurface(mesh, 1);
    // AddVertex runs first, as an argument, and its index becomes the third corner of the
    // triangle.
    AddTriangle(surface, 0, 1, AddVertex(surface, 0, 2, 0, 0, 0, 0));
    VertexColor(surface, CountVertices(surface) - 1, 1, 0, 0, 1);
    UpdateTexCoords(surface);
    // Source and target are the same mesh, so it is read while it grows.
    AddMesh(mesh, mesh);
    UpdateNormals(mesh);
    SetAnimTime(mesh, 0.5f, AddAnimSeq(mesh, 2));
    SetAnimKey(mesh, 1, 1, 1, 1);
    SetAnimTime(mesh, 0.5f, LoadAnimSeq(mesh, model.c_str()));
    // CopyEntity gives null when its allocation fails, and there is then nothing to repeat.
    if (Mesh* copy = CopyEntity(mesh, nullptr)) RepeatMesh(copy, nullptr);
  };
  // The same edits run on a plain quad and on a loaded animated mesh.
  ExpectWorldGoesOn(CreateQuad, edit);
  ExpectWorldGoesOn([&](Entity* place) { return LoadAnimMesh(model.c_str(), place); }, edit);
}

}  // namespace

#endif
