/*
 * Draws white quads through small shaders and reads pixels back, so that a value fed to a shader
 * is checked as a colour. The fixture puts one quad in the middle of the stage; tests shade it,
 * bind uniforms, attributes or samplers by name, and render again, often without shading it anew
 * because the shader stays on the quad. Further tests cover broken programs, the ambient shader
 * and callbacks that change OpenGL state around a draw.
 */
#include <array>
#include <string>

#include "opengl.h"
#include "support/gl_queries.h"
#include "support/stage_fixture.h"

namespace {

// Relies on the fixed-function matrices and the first texture coordinate, so a shaded quad lands
// exactly where an unshaded one would.
const std::string kPlainVertex =
    "void main() { gl_Position = ftransform(); gl_TexCoord[0] = gl_MultiTexCoord0; }";

// The newline matters, as a version directive must stand on a line of its own, ahead of the
// declarations. The colour has to be a vec4 expression.
std::string Fragment(const std::string& declarations, const std::string& color) {
  return "#version 120\n" + declarations + " void main() { gl_FragColor = " + color + "; }";
}

Shader* Showing(const std::string& declarations, const std::string& color) {
  return CreateShader("", kPlainVertex.c_str(), Fragment(declarations, color).c_str());
}

/// Shows the vertex attribute `value`.
Shader* ShowingAttribute() {
  // Negative components would be clamped to 0 on output and look like missing ones, so the
  // fragment stage shows their absolute value.
  return CreateShader("",
                      "attribute vec4 value; varying vec4 shown;"
                      "void main() { gl_Position = ftransform(); shown = value; }",
                      Fragment("varying vec4 shown;", "abs(shown)").c_str());
}

GLint BoundProgram() { return GlInteger(GL_CURRENT_PROGRAM); }

class ShaderTest : public StageTest {
 protected:
  void SetUp() override {
    // The base class goes first, because the quad has to be created in the stage that it sets up.
    StageTest::SetUp();
    quad = AddQuad(0);
  }

  /// White, and 32 pixels wide; an x of 2 moves it by as many.
  static Mesh* AddQuad(float x) {
    Mesh* mesh = CreateQuad(nullptr);
    PositionEntity(mesh, x, 0, 4, 0);
    EntityFX(mesh, kFullBright, 0);
    return mesh;
  }

  // The shader stays on the quad, so a following RenderCentre draws with it again; nullptr takes
  // it off.
  Pixel ShadedWith(Shader* shader) {
    ShadeEntity(quad, shader);
    return RenderCentre();
  }

  Mesh* quad;
};

TEST_F(ShaderTest, ShadesOnlyItsOwnSurfaces) {
  AddQuad(-2);
  Mesh* last = AddQuad(2);
  const std::string vertex = files.Write("a.vert", kPlainVertex);
  const std::string fragment = files.Write("a.frag", Fragment("", "vec4(0, 1, 0, 1)"));
  Shader* shader = LoadShader("green", vertex.c_str(), fragment.c_str());
  ShadeMesh(quad, shader);
  ShadeSurface(GetSurface(last, 1), shader);
  const Picture picture = Render();
  // The quads at x = -2, 0 and 2 are centred on pixels 32, 64 and 96. The left one was never
  // shaded and must not inherit the program.
  EXPECT_TRUE(IsColor(picture.At(32, 64), kWhite));
  EXPECT_TRUE(IsColor(picture.At(64, 64), kGreen));
  EXPECT_TRUE(IsColor(picture.At(96, 64), kGreen));
  EXPECT_EQ(BoundProgram(), 0);
  EXPECT_TRUE(IsColor(ShadedWith(nullptr), kWhite));
}

TEST_F(ShaderTest, RunsAGeometryStage) {
  // The shift is added before the perspective divide. At depth 4 it becomes 2 / 4 = 0.5 of half
  // the picture's width, which is 32 pixels, so the quad moves from 64 to 96.
  const char* shift_right = R"(#version 150 compatibility
    layout(triangles) in;
    layout(triangle_strip, max_vertices = 3) out;
    void main() { for (int i = 0; i < 3; ++i) { gl_Position = gl_in[i].gl_Position + vec4(2, 0, 0, 0); EmitVertex(); } })";
  Shader* shader =
      CreateShaderVGF("", kPlainVertex.c_str(), shift_right, Fragment("", "vec4(1, 0, 0, 1)").c_str());
  EXPECT_TRUE(IsColor(ShadedWith(shader), kBlack));
  EXPECT_TRUE(IsColor(Screen().At(96, 64), kRed));
}

TEST_F(ShaderTest, LeavesOutABrokenStageAndNeverBindsABrokenProgram) {
  const std::string blue = Fragment("", "vec4(0, 0, 1, 1)");
  // The vertex stage does not compile, yet the fragment stage still links by itself and colours
  // the quad.
  EXPECT_TRUE(IsColor(ShadedWith(CreateShader("", "this is not a shader", blue.c_str())), kBlue));

  // A function that is declared but not defined compiles and then fails to link. Giving such a
  // program values must do no harm, and the quad is drawn as if it had no shader.
  Shader* unlinked = Showing("uniform int n; vec4 missing();", "missing() * n");
  int n = 0;
  SetInteger(unlinked, "n", 1);
  UseInteger(unlinked, "n", &n);
  UseSurface(unlinked, "n", nullptr, 1);
  UseMatrix(unlinked, "n", 0);
  EXPECT_TRUE(glIsProgram(GetShaderProgram(unlinked)));
  EXPECT_TRUE(IsColor(ShadedWith(unlinked), kWhite));
}

TEST_F(ShaderTest, SetsValuesNowAndReadsBoundOnesAtEachDraw) {
  Shader* shader = Showing("uniform float a; uniform vec3 b; uniform ivec2 c; uniform int d[2];",
                           "vec4(a, b.z, 0.2 * (c.y + d[1]), 1)");
  SetFloat(shader, "a", 1);
  SetFloat3(shader, "b", 0, 0, 0.4f);
  SetInteger2(shader, "c", 9, 1);
  SetInteger(shader, "d[1]", 2);
  // Wrong names and wrong types change nothing, and raise no GL error.
  SetFloat(shader, "unknown", 0);
  SetFloat2(shader, "b", 0, 0);
  SetInteger(shader, "a", 0);
  UseMatrix(shader, "a", 0);
  // Blue is 0.2 * (1 + 2) = 0.6, or 153, and green is 0.4, or 102. Had one of the four mismatched
  // calls got through, a channel would differ.
  EXPECT_TRUE(IsColor(ShadedWith(shader), {255, 102, 153}));

  float zero = 0, green = 0;
  int nine = 9, blue = 0;
  UseFloat3(shader, "b", &zero, &zero, &green);
  UseInteger2(shader, "c", &nine, &blue);
  EXPECT_TRUE(IsColor(RenderCentre(), {255, 0, 102}));
  // Only the variables change here. The shader holds their addresses and reads them at the draw,
  // so they must outlive it: blue becomes 0.2 * (3 + 2) = 1.
  green = 1, blue = 3;
  EXPECT_TRUE(IsColor(RenderCentre(), kWhite));
}

TEST_F(ShaderTest, FeedsMatrices) {
  // Moving the camera and turning the quad keeps the view and model matrices from being
  // identities, which would hide a mix-up.
  PositionEntity(camera, 0.5f, 0, -1, 0);
  RotateEntity(quad, 0, 20, 30, 0);
  const Picture expected = Render();
  // Guards the comparisons below, since two empty pictures would be the same too.
  ASSERT_GT(CountPixels(expected, kWhite), 100);
  for (const char* chain : {"projection * view * model", "projection * both", "projection * eye * world"}) {
    const std::string vertex = std::string("uniform mat4 model, view, projection, both, eye, world;") +
                               "void main() { gl_Position = " + chain + " * gl_Vertex; }";
    Shader* shader = CreateShader("", vertex.c_str(), Fragment("", "vec4(1)").c_str());
    int mode = 0;
    // Modes 0 to 3 give model, view, projection, and view times model. A chain uses just some of
    // the six uniforms, and binding the rest has to be harmless.
    for (const char* name : {"model", "view", "projection", "both"}) UseMatrix(shader, name, mode++);
    UseEntity(shader, "world", quad, 0);
    UseEntity(shader, "eye", camera, 1);
    // Mode 4 here and mode 2 of UseEntity do not exist. Both must leave the projection bound above
    // in place, or the picture would change.
    UseMatrix(shader, "projection", 4);
    UseEntity(shader, "projection", quad, 2);
    ShadeEntity(quad, shader);
    EXPECT_TRUE(IsSamePicture(Render(), expected)) << chain;
  }
}

TEST_F(ShaderTest, FeedsAttributesFromTheDrawnSurface) {
  Surface* surface = GetSurface(quad, 1);
  for (int vertex = 0; vertex < CountVertices(surface); ++vertex) {
    VertexTexCoords(surface, vertex, 0.2f, 0.4f, 0, 0);
    VertexTexCoords(surface, vertex, 0.6f, 0.8f, 1, 2);
    VertexNormal(surface, vertex, 0.6f, 0, 0.8f);
    VertexColor(surface, vertex, 1, 0.2f, 0.4f, 0);
  }
  // Kind 1 is the position: the centre of pixel 64 lies half a pixel off the middle, 0.5 / 16 =
  // 0.03 units, or 8. Kinds 2 and 3 are the two pairs of texture coordinates, without the third
  // coordinate of 1 given to the second. Kind 4 is the normal, 5 and 6 the colour.
  const Pixel expected[] = {{8, 8, 0},     {51, 102, 0},   {153, 204, 0},
                            {153, 0, 204}, {255, 51, 102}, {255, 51, 102}};
  for (int kind = 1; kind <= 6; ++kind) {
    Shader* shader = ShowingAttribute();
    UseSurface(shader, "value", nullptr, kind);
    EXPECT_TRUE(IsColor(ShadedWith(shader), expected[kind - 1])) << kind;
  }
}

TEST_F(ShaderTest, AnotherSurfaceFeedsAnAttributeOnlyWhileItIsLongEnoughAndAlive) {
  Mesh* other = CreateMesh(nullptr);
  Surface* source = CreateSurface(other, nullptr);
  AddVertex(source, 1, 0, 0, 0, 0, 0);
  Shader* shader = ShowingAttribute();
  float zero = 0, one = 1;
  // This constant blue is what the attribute falls back to. The source has one vertex against the
  // quad's four, so it takes over, in red, only when filled up, and gives way again when freed.
  UseFloat3(shader, "value", &zero, &zero, &one);
  UseSurface(shader, "value", source, 1);
  EXPECT_TRUE(IsColor(ShadedWith(shader), kBlue));
  while (CountVertices(source) < CountVertices(GetSurface(quad, 1))) AddVertex(source, 1, 0, 0, 0, 0, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));
  FreeEntity(other);
  EXPECT_TRUE(IsColor(RenderCentre(), kBlue));
}

TEST_F(ShaderTest, SamplersTakeThePlaceOfBrushLayers) {
  Shader* shader =
      Showing("uniform sampler2D a, b, c;",
              "vec4(texture2D(a, vec2(0)).r, texture2D(b, vec2(0)).g, texture2D(c, vec2(0)).b, 1)");
  Texture* first = SolidTexture({50, 50, 50});
  EntityTexture(quad, SolidTexture({100, 100, 100}), 0, 1, 0);
  EntityTexture(quad, SolidTexture(kWhite), 0, 2, 0);
  // Calls fill slots in order. Slot 1 has no texture, so brush layer 1 stays on unit 1 and b reads
  // 100. Slot 2 displaces the white layer 2, so unit 2 reads 0 later on. The call with unit -1
  // does not disturb c.
  ShaderTexture(shader, first, "a", 5, 0);
  ShaderTexture(shader, nullptr, "", 0, 0);
  ShaderTexture(shader, SolidTexture({150, 150, 150}), "c", 12, 0);
  ShaderTexture(shader, first, "c", -1, 0);
  SetInteger(shader, "b", 1);
  EXPECT_TRUE(IsColor(ShadedWith(shader), {50, 100, 150}));
  FreeTexture(first);
  EXPECT_TRUE(IsColor(RenderCentre(), {0, 100, 150}));
  SetInteger(shader, "b", 2);
  EXPECT_TRUE(IsColor(RenderCentre(), {0, 0, 150}));
}

TEST_F(ShaderTest, TakesNoMoreThan255Samplers) {
  Shader* shader = Showing("uniform sampler2D image;", "texture2D(image, vec2(0))");
  Texture* red = SolidTexture(kRed);
  for (int slot = 0; slot < 255; ++slot) ShaderTexture(shader, red, "image", 0, 0);
  // A further slot would be bound to unit 0 last, and show.
  ShaderTexture(shader, SolidTexture(kGreen), "image", 0, 0);
  EXPECT_TRUE(IsColor(ShadedWith(shader), kRed));
}

TEST_F(ShaderTest, AMaterialStacksItsTilesRowByRow) {
  Picture sheet(2, 2);
  sheet.pixels = {kRed, kGreen, kBlue, kWhite};
  const std::string file = SaveImage("sheet.png", sheet);
  // The sheet has four tiles of one pixel, so five are too many, and a tile three pixels wide does
  // not fit either.
  EXPECT_EQ(LoadMaterial(file.c_str(), 1, 1, 1, 0, 5), nullptr);
  EXPECT_EQ(LoadMaterial(file.c_str(), 1, 3, 1, 0, 1), nullptr);
  EXPECT_EQ(LoadMaterial(files.Write("bad.png", "no image").c_str(), 1, 1, 1, 0, 1), nullptr);

  Material* material = LoadMaterial(file.c_str(), 1, 1, 1, 2, 4);
  Shader* shader = Showing("uniform sampler3D volume;", "texture3D(volume, gl_TexCoord[0].xyz)");
  ShaderMaterial(shader, material, "volume", 0);
  Surface* surface = GetSurface(quad, 1);
  for (int slice = 0; slice < 4; ++slice) {
    for (int vertex = 0; vertex < CountVertices(surface); ++vertex) {
      // Samples the middle of a slice, where filtering mixes in no neighbour: slice 2 is read at
      // 2.5 / 4 = 0.625 and must be blue.
      VertexTexCoords(surface, vertex, 0.5f, 0.5f, (slice + 0.5f) / 4, 2);
    }
    EXPECT_TRUE(IsColor(ShadedWith(shader), sheet.pixels[slice])) << slice;
  }
  FreeTexture(material);
}

TEST_F(ShaderTest, TheAmbientShaderTakesOverOnceUsedAndUntilItIsTakenAway) {
  Shader* ambient = Showing("", "vec4(1, 0, 0, 1)");
  AmbientShader(ambient);
  EXPECT_TRUE(IsColor(RenderCentre(), kWhite));
  // A quad made while the shader is ambient gets it at creation and keeps it. Drawing this one
  // puts the program in use, and only then does the older quad turn red.
  AddQuad(2);
  RenderWorld();
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));
  EXPECT_EQ(BoundProgram(), GetShaderProgram(ambient));

  AmbientShader(nullptr);
  EXPECT_EQ(BoundProgram(), 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kWhite));
  EXPECT_TRUE(IsColor(Screen().At(96, 64), kRed));
}

TEST_F(ShaderTest, AValueForTheAmbientShaderMakesItTheDefaultEvenWhereItFitsNothing) {
  struct Case {
    const char* call;
    void (*give)(Shader*, Texture*);
    bool takes_over;
  };
  // A value that fits nothing leaves the uniforms at 0, which draws 1 - 0 = 1 in red and nothing
  // else. White means that the quad was still drawn without the shader.
  const Case cases[] = {
      {"SetInteger, no such name", [](Shader* s, Texture*) { SetInteger(s, "missing", 1); }, true},
      {"SetInteger2, no such name", [](Shader* s, Texture*) { SetInteger2(s, "missing", 1, 1); }, true},
      {"SetInteger3, no such name", [](Shader* s, Texture*) { SetInteger3(s, "missing", 1, 1, 1); }, true},
      {"SetInteger4, no such name", [](Shader* s, Texture*) { SetInteger4(s, "missing", 1, 1, 1, 1); }, true},
      {"SetInteger on a float", [](Shader* s, Texture*) { SetInteger(s, "red", 1); }, true},
      {"SetFloat on a vec2", [](Shader* s, Texture*) { SetFloat(s, "green", 1); }, true},
      {"SetFloat4 on a float", [](Shader* s, Texture*) { SetFloat4(s, "red", 1, 1, 1, 1); }, true},
      {"ShaderTexture, unit -1", [](Shader* s, Texture* t) { ShaderTexture(s, t, "image", -1, 0); }, true},
      {"ShaderTexture, unit 4096", [](Shader* s, Texture* t) { ShaderTexture(s, t, "image", 4096, 0); },
       true},
      {"SetFloat, no such name", [](Shader* s, Texture*) { SetFloat(s, "missing", 1); }, false},
      {"ShaderTexture, no texture", [](Shader* s, Texture*) { ShaderTexture(s, nullptr, "image", 0, 0); },
       false},
  };
  Texture* texture = SolidTexture(kBlue);
  for (const Case& test : cases) {
    Shader* ambient = Showing("uniform float red; uniform vec2 green; uniform sampler2D image;",
                              "vec4(1.0 - red, green.x, texture2D(image, vec2(0)).b * red, 1)");
    AmbientShader(ambient);
    test.give(ambient, texture);
    // The quad has been there since before the shader, and has none.
    EXPECT_TRUE(IsColor(RenderCentre(), test.takes_over ? kRed : kWhite)) << test.call;
    AmbientShader(nullptr);
  }
}

TEST_F(ShaderTest, AHostFunctionChangesItsOwnDrawAndNoOther) {
  // The callbacks are passed as plain functions and cannot capture, so what they share with the
  // test is static.
  static Shader* shader;
  static GLuint texture;
  static std::array<float, 16> model_view;
  static GLint program_after;
  shader = Showing("uniform sampler2D image; uniform float red;",
                   "texture2D(image, vec2(0)) + vec4(red, 0, 0, 0)");
  glGenTextures(1, &texture);
  const auto turn_on = [] {
    glGetFloatv(GL_MODELVIEW_MATRIX, model_view.data());
    glBindTexture(GL_TEXTURE_2D, texture);
    // A texture of 1 by 1 is complete with this single level, so the default mipmap filter can
    // sample it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &kGreen);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    SetFloat(shader, "red", 0.4f);
  };
  ShaderFunction(shader, turn_on, [] { program_after = BoundProgram(); });
  // One textured quad is drawn before the shaded one and one after it, so state leaking in either
  // direction would spoil a red square.
  for (const int order : {1, -1}) {
    Mesh* textured = AddQuad(2.f * order);
    EntityTexture(textured, SolidTexture(kRed), 0, 0, 0);
    EntityOrder(textured, order, 0);
  }
  CameraClsColor(camera, 0, 0, 1);
  PositionEntity(camera, 0, 0, -0.25f, 0);
  // No program has this number, so the 0 expected below also proves that the second callback ran.
  program_after = -1;

  // Additive blending puts the green texel and 0.4 of red, or 102, on top of the blue background.
  EXPECT_TRUE(IsColor(ShadedWith(shader), {102, 255, 255}));
  EXPECT_TRUE(IsColor(Screen().At(32, 64), kRed));
  EXPECT_TRUE(IsColor(Screen().At(96, 64), kRed));
  // Only the camera's offset is in the matrix when the callback runs. With the quad's depth of 4
  // it would be -4.25.
  EXPECT_EQ(model_view[14], -0.25f);
  EXPECT_EQ(program_after, 0);
  glDeleteTextures(1, &texture);
}

}  // namespace
