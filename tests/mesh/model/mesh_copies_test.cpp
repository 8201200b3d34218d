/*
 * Separates what CopyEntity, CopyMesh and RepeatMesh share with their source from what they own.
 * Geometry, size and rendered pictures are compared before and after an edit or the freeing of one
 * side. A copied entity must act as if it had never been related to its source, CopyMesh takes
 * geometry alone, and a repeat holds the very same surfaces, so surface edits reach both. Meshes
 * are often hidden so that a picture shows just the one under test.
 */
#include "support/mesh_reading.h"
#include "support/stage_fixture.h"

namespace {

class MeshCopiesTest : public StageTest {
 protected:
  /// A lit, textured cube in which every vertex array shows.
  Mesh* Specimen() {
    Mesh* cube = CreateCube(nullptr);
    PositionEntity(cube, 0, 0, 4, 0);
    // Turned so that several faces are in view, which lets changes of normals, colours and texture
    // coordinates reach the picture.
    RotateEntity(cube, 20, 30, 0, 0);
    EntityFX(cube, kVertexColors, 0);
    EntityTexture(cube, FourColorTexture(), 0, 0, 0);
    Texture* second_set = FourColorTexture();
    // The second layer reads coordinate set 1, so an edit of that set is visible too.
    TextureCoords(second_set, 1);
    EntityTexture(cube, second_set, 0, 1, 0);
    // RenderOnly relies on the other specimens being hidden.
    HideEntity(cube);
    return cube;
  }

  static Picture RenderOnly(Mesh* mesh) {
    ShowEntity(mesh);
    Picture picture = Render();
    HideEntity(mesh);
    return picture;
  }
};

void PaintGreen(Mesh* mesh, Surface*) {
  Brush* brush = CreateBrush(0, 1, 0);
  BrushFX(brush, kFullBright);
  PaintMesh(mesh, brush);
  FreeBrush(brush);
}

// Edits of a surface and edits of a whole mesh share one signature, so one loop can run them; an
// entry ignores the argument it has no use for.
const struct {
  const char* name;
  void (*apply)(Mesh*, Surface*);
} kEdits[] = {
    {"AddVertex", [](Mesh*, Surface* s) { AddVertex(s, 9, 9, 9, 0, 0, 0); }},
    {"AddTriangle", [](Mesh*, Surface* s) { AddTriangle(s, 0, 2, 1); }},
    {"ClearSurface", [](Mesh*, Surface* s) { ClearSurface(s, 1, 1); }},
    {"VertexCoords", [](Mesh*, Surface* s) { VertexCoords(s, 0, -2, -2, -2); }},
    {"VertexNormal", [](Mesh*, Surface* s) { VertexNormal(s, 0, 0, 1, 0); }},
    {"VertexColor", [](Mesh*, Surface* s) { VertexColor(s, 0, 0, 0, 0, 1); }},
    {"VertexTexCoords", [](Mesh*, Surface* s) { VertexTexCoords(s, 0, 3, 3, 3, 2); }},
    {"UpdateTexCoords", [](Mesh*, Surface* s) { UpdateTexCoords(s); }},
    {"UpdateNormals", [](Mesh* m, Surface*) { UpdateNormals(m); }},
    {"ScaleMesh", [](Mesh* m, Surface*) { ScaleMesh(m, 1, 0.5f, 1); }},
    {"PositionMesh", [](Mesh* m, Surface*) { PositionMesh(m, 1, 0, 0); }},
    {"RotateMesh", [](Mesh* m, Surface*) { RotateMesh(m, 0, 0, 45); }},
    {"FitMesh", [](Mesh* m, Surface*) { FitMesh(m, 0, 0, 0, 1, 1, 1, 0); }},
    {"FlipMesh", [](Mesh* m, Surface*) { FlipMesh(m); }},
    {"MeshRed", [](Mesh* m, Surface*) { MeshRed(m, 0); }},
    {"AddMesh", [](Mesh* m, Surface*) { AddMesh(m, m); }},
    {"PaintMesh", PaintGreen},
    {"EntityBlend", [](Mesh* m, Surface*) { EntityBlend(m, 2, 0); }},
};

TEST_F(MeshCopiesTest, AnEditOfACopyOrItsSourceReachesOnlyThatOne) {
  // Without a light, edits that touch only normals could not be told apart in the pictures.
  CreateLight(1, nullptr);
  Mesh* untouched = Specimen();
  const Picture untouched_picture = RenderOnly(untouched);

  for (const auto& edit : kEdits) {
    // The reference for the edited side is a mesh that was never copied, so the expected result
    // owes nothing to the copying code.
    Mesh* never_copied = Specimen();
    edit.apply(never_copied, GetSurface(never_copied, 1));
    const Picture edited_picture = RenderOnly(never_copied);

    for (int edited : {0, 1}) {
      SCOPED_TRACE(std::string(edit.name) + (edited ? " of the copy" : " of the source"));
      Mesh* source = Specimen();
      // A surface pointer fetched before the copy must go on meaning the source's surface, even if
      // the two share data until the first edit.
      Surface* taken_before_copying = GetSurface(source, 1);
      // Both sides are drawn before the edit, so anything prepared for drawing already exists and
      // has to be renewed for the edited side only.
      RenderOnly(source);
      Mesh* pair[] = {source, CopyEntity(source, nullptr)};
      RenderOnly(pair[1]);

      edit.apply(pair[edited], edited ? GetSurface(pair[1], 1) : taken_before_copying);
      for (int side : {0, 1}) {
        // The side that was not edited must still equal the untouched specimen in geometry, size
        // and picture.
        Mesh* model = side == edited ? never_copied : untouched;
        EXPECT_EQ(GeometryOf(pair[side]), GeometryOf(model));
        EXPECT_EQ(SizeOf(pair[side]), SizeOf(model));
        EXPECT_TRUE(
            IsSamePicture(RenderOnly(pair[side]), side == edited ? edited_picture : untouched_picture));
      }
    }
  }
}

TEST_F(MeshCopiesTest, CopyEntityTakesAppearanceAndChildrenAndOutlivesItsSource) {
  Mesh* source = Card(kRed);
  NameEntity(source, "card");
  EntityOrder(source, -1, 0);
  CreateCone(4, 1, CreatePivot(source));
  Card(kBlue, 2);
  const Picture expected = Render();
  // Hiding the source is not passed on: its copy is visible at once and has to recreate the
  // picture alone.
  HideEntity(source);

  Mesh* copy = CopyEntity(source, nullptr);
  // Surfaces are separate objects, which is why freeing the source cannot take the copy's away.
  EXPECT_NE(GetSurface(copy, 1), GetSurface(source, 1));
  FreeEntity(source);
  EXPECT_STREQ(EntityName(copy), "card");
  // The cone sits two levels down, so children of children are copied as well, with both side and
  // base.
  EXPECT_EQ(CountSurfaces(GetChild(GetChild(copy, 1), 1)), 2);
  EXPECT_TRUE(IsSamePicture(Render(), expected));
}

TEST_F(MeshCopiesTest, CopyMeshMergesGeometryAndTakesNothingOfTheEntity) {
  Mesh* source = CreateCylinder(4, 1, nullptr);
  NameEntity(source, "pipe");
  PositionEntity(source, 1, 2, -30, 0);
  EntityColor(source, 1, 0, 0, 0);
  CreatePivot(source);

  Pivot* parent = CreatePivot(nullptr);
  PositionEntity(parent, 0, 0, 5, 0);
  Mesh* copy = CopyMesh(source, parent);
  ASSERT_EQ(CountSurfaces(copy), 1);
  // The 8 triangles of the side and the 4 of the two ends now share one surface.
  EXPECT_EQ(CountTriangles(GetSurface(copy, 1)), 12);
  EXPECT_STREQ(EntityName(copy), "");
  EXPECT_EQ(CountChildren(copy), 0);
  // Position, colour, name and children stay behind; the copy rests at its new parent's place.
  EXPECT_TRUE(IsAt(copy, 0, 0, 5));
  EXPECT_TRUE(IsColor(RenderCentre(), kGrey));
}

TEST_F(MeshCopiesTest, ARepeatShowsItsSourcesSurfacesAndOutlivesIt) {
  Mesh* source = Card(kRed);
  NameEntity(source, "card");
  HideEntity(source);
  Mesh* repeat = RepeatMesh(source, nullptr);
  // A repeat reports -1 instead of a count, although GetSurface hands out the source's surfaces.
  EXPECT_EQ(CountSurfaces(repeat), -1);
  EXPECT_EQ(GetSurface(repeat, 1), GetSurface(source, 1));
  EXPECT_STREQ(EntityName(repeat), "card");
  EXPECT_TRUE(IsAt(repeat, 0, 0, 0));
  EXPECT_TRUE(IsNear(SizeOf(repeat), {2, 2, 0}));

  // Freeing one repeat must leave the shared surfaces to the source and the other repeat.
  FreeEntity(RepeatMesh(source, nullptr));
  ScaleMesh(source, 5, 5, 1);
  FreeEntity(source);
  PositionEntity(repeat, 0, 0, 5, 0);
  // The card was 2 wide and ScaleMesh made it 10. The repeat shows that change although it was
  // made through the source, which is gone by now.
  EXPECT_TRUE(IsNear(SizeOf(repeat), {10, 10, 0}));
  EXPECT_EQ(CountPixels(Render(), kRed), kWidth * kHeight);
}

TEST_F(MeshCopiesTest, WholeMeshOperationsPassARepeatByExceptUpdateNormals) {
  Mesh* source = CreateCube(nullptr);
  const std::vector<float> before = GeometryOf(source);
  Mesh* repeat = RepeatMesh(source, nullptr);
  ScaleMesh(repeat, 2, 2, 2);
  PositionMesh(repeat, 1, 1, 1);
  RotateMesh(repeat, 10, 0, 0);
  FitMesh(repeat, 0, 0, 0, 1, 1, 1, 0);
  FlipMesh(repeat);
  MeshColor(repeat, 0, 0, 0, 0);
  EXPECT_EQ(GeometryOf(source), before);
  // To CopyMesh a repeat has nothing to merge, so the result is an empty mesh.
  EXPECT_EQ(CountSurfaces(CopyMesh(repeat, nullptr)), 0);

  UpdateNormals(repeat);
  // The exception: the normals are rebuilt in the shared surfaces, so the source changes as well.
  EXPECT_NE(GeometryOf(source), before);
}

TEST_F(MeshCopiesTest, ASurfaceEditResizesEveryMeshThatHoldsIt) {
  Mesh* source = CreateCube(nullptr);
  Mesh* repeat = RepeatMesh(source, nullptr);
  Mesh* copy_of_repeat = CopyEntity(repeat, nullptr);
  Surface* surface = GetSurface(repeat, 1);
  const auto widths = [&] { return Triple{MeshWidth(source), MeshWidth(repeat), MeshWidth(copy_of_repeat)}; };
  // Widths are read before the first edit, so a size remembered from here would show up as stale
  // below.
  EXPECT_EQ(widths(), (Triple{2, 2, 2}));

  const int added = AddVertex(surface, 4, 0, 0, 0, 0, 0);
  // The cube reaches from -1 to the new vertex at 4, hence 5. A copy of a repeat has its own
  // surfaces and stays at 2.
  EXPECT_EQ(widths(), (Triple{5, 5, 2}));
  VertexCoords(surface, added, 2, 0, 0);
  // The box also shrinks: from -1 to 2 is 3.
  EXPECT_EQ(widths(), (Triple{3, 3, 2}));
  ClearSurface(surface, 1, 1);
  // With no vertices left, the width is the same value a newly created mesh reports.
  EXPECT_EQ(widths(), (Triple{-2e9f, -2e9f, 2}));
}

}  // namespace
