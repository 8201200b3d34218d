/*
 * Checks that a draw sets up the OpenGL state it needs, whatever the previous draw or the host
 * application left behind, and that it leaves little behind itself. The fixture builds a list of
 * hidden meshes that differ in effects, blending, textures or shaders, and the tests show them
 * singly, in pairs or all at once. Most checks compare a picture rendered under disturbed
 * conditions with one from an undisturbed frame. Others count allocations and buffer objects, or
 * query OpenGL directly after a frame.
 */
#include "opengl.h"
#include "support/allocation_count.h"
#include "support/gl_queries.h"
#include "support/stage_fixture.h"

namespace {

/// A mesh for each piece of GL state that a draw can set.
class DrawStateTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    // The background, fog and light are set so that a leaked state has a visible effect. Fog that
    // starts at 1 already tints the meshes at distance 3, which sets the kNoFog mesh apart from
    // the others.
    CameraClsColor(camera, 0.2f, 0.3f, 0.4f);
    CameraFogMode(camera, 1);
    CameraFogRange(camera, 1, 30);
    TurnEntity(CreateLight(1, nullptr), -20, 20, 0, 0);

    Add();
    for (int fx : {kFullBright, kVertexColors, kFullBright | kVertexColors, kFlatShaded, kNoFog}) {
      EntityFX(Add(), fx, 0);
    }
    Mesh* inside_out = Add();
    FlipMesh(inside_out);
    EntityFX(Add(), kTwoSided | kVertexColors | kAlwaysBlended, 0);
    EntityShininess(Add(), 1, 0);
    EntityColor(Add(), 1, 0.2f, 0, 0);
    Mesh* shaded = Add();
    EntityColor(shaded, 0.2f, 1, 0.4f, 0);
    ShadeEntity(shaded, MaterialAndColorShader());
    EntityOrder(Add(), -1, 0);
    for (int blend : {1, 2, 3, 7}) {
      Mesh* blended = Add();
      EntityAlpha(blended, 0.4f, 0);
      EntityBlend(blended, blend, 0);
    }
    // These lines vary the texture flags, blend, cube mode, matrix, coordinate set and layer one
    // at a time. The last two meshes use layer 2 alone, leaving the layers below it empty.
    for (int flags : {0, kMasked, kSphereMap}) AddTextured(flags, 0);
    for (int blend : {3, 4, 5}) TextureBlend(AddTextured(0, 0), blend);
    for (int cube_mode : {1, 2, 0}) SetCubeMode(AddTextured(kCubeMap, 0), cube_mode);
    RotateTexture(AddTextured(0, 0), 30);
    TextureCoords(AddTextured(0, 0), 1);
    AddTextured(kSphereMap, 2);
    AddTextured(0, 2);
  }

  /// Shows the material and the current colour, as a program finds them.
  static Shader* MaterialAndColorShader() {
    // The output averages both inputs, so a wrong material or a wrong current colour each changes
    // the picture.
    return CreateShader("", "void main() { gl_Position = ftransform(); gl_FrontColor = gl_Color; }",
                        "void main() { gl_FragColor = 0.5 * (gl_FrontMaterial.diffuse + gl_Color); }");
  }

  Mesh* Add() {
    Mesh* ball = CreateSphere(5, nullptr);
    Surface* surface = GetSurface(ball, 1);
    // Every mesh gets uneven vertex colours, also those whose effects ignore them, so a colour
    // array left on by another draw becomes visible.
    for (int i = 0; i < CountVertices(surface); ++i) VertexColor(surface, i, i % 2, i % 3 / 2.0f, 1, 0.3f);
    PositionEntity(ball, 0, 0, 3, 0);
    // Meshes start hidden, and a test shows just those it needs. The list keeps them in order of
    // creation.
    HideEntity(ball);
    looks.push_back(ball);
    return ball;
  }

  void AddSprite(int render_mode) {
    Sprite* sprite = looks.emplace_back(CreateSprite(nullptr));
    SpriteRenderMode(sprite, render_mode);
    EntityTexture(sprite, TextureOf(Cells(2, 1, {kRed, kGreen, kBlue, kGrey})), 0, 0, 0);
    HideEntity(sprite);
  }

  Texture* AddTextured(int flags, int layer) {
    // With an alpha of 50 out of 255, these cells let masking and blending make a difference
    // within one texture.
    const Pixel faint{200, 100, 150, 50};
    Texture* texture = TextureOf(Cells(6, 4, {kRed, faint, kGrey, kYellow, faint, kGreen}), flags);
    EntityTexture(Add(), texture, 0, layer, 0);
    return texture;
  }

  /// Shows every mesh, side by side.
  void ShowAll() {
    for (int i = 0; i < static_cast<int>(looks.size()); ++i) {
      // Fills rows of six, 2 apart, from the lower left: index 7 lands at x = 1 * 2 - 5 = -3 and y
      // = 1 * 2 - 5 = -3.
      PositionEntity(looks[i], i % 6 * 2 - 5, i / 6 * 2 - 5, 7, 0);
      ShowEntity(looks[i]);
    }
  }

  std::vector<Mesh*> looks;
};

// Blackens the left half, where the mesh drawn first stands, so that only the second mesh is
// compared. The picture is taken by value, and the caller's own stays whole.
Picture RightHalf(Picture picture) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width / 2; ++x) picture.At(x, y) = kBlack;
  }
  return picture;
}

TEST_F(DrawStateTest, ADrawNeverDependsOnTheOneBefore) {
  for (int render_mode : {1, 2, 3}) AddSprite(render_mode);
  std::vector<Mesh*> forerunners;
  for (Mesh* look : looks) {
    // The forerunner is a copy with order 1, so it is drawn before the look with order 0 or below.
    // Standing at x = -1.5, it stays in the half that is blacked out.
    Mesh* forerunner = forerunners.emplace_back(CopyEntity(look, nullptr));
    PositionEntity(forerunner, -1.5f, 0, 3, 0);
    EntityOrder(forerunner, 1, 0);
    HideEntity(forerunner);
    PositionEntity(look, 1.5f, 0, 3, 0);
  }
  for (std::size_t second = 0; second < looks.size(); ++second) {
    ShowEntity(looks[second]);
    const Picture alone = RightHalf(Render());
    // Every look is drawn after every forerunner, its own copy included, and compared with the
    // picture of it alone.
    for (std::size_t first = 0; first < looks.size(); ++first) {
      ShowEntity(forerunners[first]);
      EXPECT_TRUE(IsSamePicture(RightHalf(Render()), alone)) << "mesh " << second << " after " << first;
      HideEntity(forerunners[first]);
    }
    HideEntity(looks[second]);
  }
}

// Enabling a texture and enabling its coordinate array go through two separate unit selectors, so
// both must move together.
void SelectUnit(int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glClientActiveTexture(GL_TEXTURE0 + unit);
}

TEST_F(DrawStateTest, ASteadyFrameAllocatesNothing) {
  ShowAll();
  // A second camera, drawn first, brings the work done per camera into the measured frame as well.
  EntityOrder(CopyEntity(camera, nullptr), 1, 0);
  const auto frame = [&] {
    // Turning the meshes gives each frame new transforms to work out, so the test covers more than
    // a repeated still picture.
    for (Mesh* look : looks) TurnEntity(look, 0, 1, 0, 0);
    UpdateWorld(1);
    RenderWorld();
    // Waits for the driver, so that work it has put off falls inside the frame that caused it.
    glFinish();
  };
  // The driver compiles its own shaders in the first frames.
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(AllocationsDuring(frame), 0u);
}

TEST_F(DrawStateTest, NoTextureUnitOrBufferIsLeftOnForTheHost) {
  for (Mesh* look : looks) {
    // One mesh per frame, because a later draw could tidy up what an earlier one left on.
    ShowEntity(look);
    RenderWorld();
    HideEntity(look);

    EXPECT_EQ(GlInteger(GL_ARRAY_BUFFER_BINDING), 0);
    EXPECT_EQ(GlInteger(GL_ELEMENT_ARRAY_BUFFER_BINDING), 0);
    EXPECT_EQ(GlInteger(GL_ACTIVE_TEXTURE), GL_TEXTURE0);
    EXPECT_EQ(GlInteger(GL_CLIENT_ACTIVE_TEXTURE), GL_TEXTURE0);
    EXPECT_TRUE(GlInteger(GL_DEPTH_WRITEMASK));
    // Counting down ends on unit 0, so the queries leave the selected unit as they found it.
    for (int unit = 7; unit >= 0; --unit) {
      SelectUnit(unit);
      for (GLenum feature : {GL_TEXTURE_2D, GL_TEXTURE_CUBE_MAP, GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T,
                             GL_TEXTURE_GEN_R, GL_TEXTURE_COORD_ARRAY}) {
        EXPECT_FALSE(glIsEnabled(feature)) << std::hex << feature << " on unit " << unit;
      }
    }
  }
}

TEST_F(DrawStateTest, CopiesShareTheirBuffersUntilTheLastIsFreed) {
  const std::vector<GLuint> before = LiveBuffers();
  Mesh* source = Card();
  RenderWorld();
  const std::vector<GLuint> of_one_mesh = LiveBuffers();
  EXPECT_NE(of_one_mesh, before);

  // The list creates both copies before the loop starts. The source is freed first, so the buffers
  // have to outlive the mesh that they were made for.
  for (Mesh* mesh : {source, RepeatMesh(source, nullptr), CopyEntity(source, nullptr)}) {
    RenderWorld();
    EXPECT_EQ(LiveBuffers(), of_one_mesh);
    FreeEntity(mesh);
  }
  EXPECT_EQ(LiveBuffers(), before);
}

TEST_F(DrawStateTest, AnUnchangedMeshIsNotUploadedAgain) {
  // Taken while the meshes are still hidden, this is the picture expected after the wipe: zeroed
  // positions collapse each triangle to a point.
  const Picture empty = Render();
  ShowAll();
  RenderWorld();
  // Once the buffers are wiped, only a second upload could bring the meshes back.
  for (GLuint buffer : LiveBuffers()) {
    // A buffer object can be bound to this target whatever it holds, so index buffers are wiped
    // the same way.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    GLint size = 0;
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
    glBufferSubData(GL_ARRAY_BUFFER, 0, size, std::vector<char>(size).data());
  }
  EXPECT_TRUE(IsSamePicture(Render(), empty));
}

/// What a host's own drawing might leave behind. `names` are a texture and a buffer of the host's.
void LeaveStrayState(void* names) {
  // The pointer must lead to an array of two names, the texture first. The signature is that of a
  // render callback, so the same function can run between frames and inside one.
  const auto [texture, buffer] = *static_cast<std::array<GLuint, 2>*>(names);
  for (int unit : {0, 2, 5}) {
    SelectUnit(unit);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &kGreen);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, 4);
    glEnable(GL_TEXTURE_GEN_S);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    // The texture matrix is scaled and also left as the current matrix, so a renderer that loads a
    // matrix without choosing the mode would change the wrong one.
    glMatrixMode(GL_TEXTURE);
    glScalef(2, 3, 1);
  }
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
  for (GLenum feature : {GL_BLEND, GL_ALPHA_TEST, GL_COLOR_MATERIAL, GL_LIGHT3}) glEnable(feature);
  for (GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_LIGHTING, GL_LIGHT0, GL_FOG}) glDisable(feature);
  for (GLenum array : {GL_VERTEX_ARRAY, GL_NORMAL_ARRAY, GL_COLOR_ARRAY}) glDisableClientState(array);
  const float magenta[] = {1, 0, 1, 1};
  glLightfv(GL_LIGHT3, GL_DIFFUSE, magenta);
  glFogfv(GL_FOG_COLOR, magenta);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, magenta);
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, magenta);
  glColor4fv(magenta);
  glBlendFunc(GL_ONE, GL_ONE);
  glDepthMask(GL_FALSE);
  glShadeModel(GL_FLAT);
  glViewport(0, 0, 3, 3);
}

TEST_F(DrawStateTest, StateThatTheHostLeftBehindChangesNoPixel) {
  ShowAll();
  const Picture expected = Render();
  std::array<GLuint, 2> names;
  glGenTextures(1, &names[0]);
  glGenBuffers(1, &names[1]);
  // Saves the server state for the end of the test. Client state, such as the enabled arrays and
  // the buffer bindings, is not covered by this call.
  glPushAttrib(GL_ALL_ATTRIB_BITS);

  LeaveStrayState(&names);
  EXPECT_TRUE(IsSamePicture(Render(), expected));
  // Now the stray state appears after RenderWorld has begun, so setting up state only before the
  // callback would not be enough.
  PreRenderCalback(LeaveStrayState, &names);
  EXPECT_TRUE(IsSamePicture(Render(), expected));

  glPopAttrib();
  glDeleteTextures(1, &names[0]);
  glDeleteBuffers(1, &names[1]);
}

/// Shows one piece of the material that a program finds.
Shader* ShowingShader(const char* expression) {
  // The expression is pasted in front of .rgb, so it has to be a vector with colour components.
  const std::string fragment =
      std::string("void main() { gl_FragColor = vec4(") + expression + ".rgb, 1.0); }";
  return CreateShader("", "void main() { gl_Position = ftransform(); gl_FrontColor = gl_Color; }",
                      fragment.c_str());
}

void LeaveRedColor() { glColor4f(1, 0, 0, 1); }

TEST_F(DrawStateTest, AProgramOnVertexColorsSeesItsOwnBrushMaterial) {
  Mesh* red_lit = Add();
  Mesh* red_full_bright = Add();
  for (Mesh* forerunner : {red_lit, red_full_bright}) {
    EntityColor(forerunner, 1, 0, 0, 0);
    EntityOrder(forerunner, 1, 0);
    // At x = -2 the forerunners leave the centre to the blue mesh, and order 1 draws them before
    // it.
    PositionEntity(forerunner, -2, 0, 3, 0);
  }
  EntityFX(red_full_bright, kFullBright, 0);
  Mesh* blue = Add();
  EntityColor(blue, 0, 0, 1, 0);
  // With vertex colours on, colour material could write the current colour over the diffuse
  // material. The program must still find the brush's blue there.
  EntityFX(blue, kVertexColors, 0);
  ShowEntity(blue);

  const struct {
    const char* before;
    Mesh* forerunner;
    void (*host)();
  } cases[] = {{"nothing", nullptr, nullptr},
               {"a red lit mesh", red_lit, nullptr},
               {"a red full-bright mesh", red_full_bright, nullptr},
               {"the host's red glColor", nullptr, LeaveRedColor}};
  // The second expression is the material multiplied by the first light's colour, a value that
  // OpenGL derives from the material, so it shows whether the change got that far.
  for (const char* shown : {"gl_FrontMaterial.diffuse", "gl_FrontLightProduct[0].diffuse"}) {
    ShadeEntity(blue, ShowingShader(shown));
    for (const auto& [before, forerunner, host] : cases) {
      if (forerunner) ShowEntity(forerunner);
      if (host) host();
      EXPECT_TRUE(IsColor(RenderCentre(), kBlue, 0)) << shown << " after " << before;
      if (forerunner) HideEntity(forerunner);
    }
  }
}

/// Host actions that reach the material, or what colour material makes of the current colour.
void FollowDiffuse() { glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE); }
void FollowAmbient() { glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT); }
void FollowSpecular() { glColorMaterial(GL_FRONT_AND_BACK, GL_SPECULAR); }
void FollowEmission() { glColorMaterial(GL_FRONT_AND_BACK, GL_EMISSION); }

void SetAndPutBackAMaterial() {
  const float red[] = {1, 0, 0, 1};
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, red);
  // These are OpenGL's defaults. The material ends up looking untouched, although it no longer
  // holds what the last draw set.
  const float ambient[] = {0.2f, 0.2f, 0.2f, 1}, diffuse[] = {0.8f, 0.8f, 0.8f, 1};
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
}

// The argument points to a variable that holds the function, since a function pointer does not
// portably convert to void*. That variable must live until the callback has run.
void RunHostAction(void* host) { (*static_cast<void (**)()>(host))(); }

TEST_F(DrawStateTest, WhatTheHostDidToMaterialChangesNoPixel) {
  ShowAll();
  const Picture expected = Render();
  const struct {
    const char* name;
    void (*host)();
  } cases[] = {{"colour material follows diffuse", FollowDiffuse},
               {"colour material follows ambient", FollowAmbient},
               {"colour material follows specular", FollowSpecular},
               {"colour material follows emission", FollowEmission},
               {"a material of its own, then GL's default again", SetAndPutBackAMaterial}};
  // Taken by value, because the address of host is passed on as a plain void*, which a const
  // reference would not allow.
  for (auto [name, host] : cases) {
    for (const bool in_callback : {false, true}) {
      const std::string where = std::string(name) + (in_callback ? " in a callback" : " between frames");
      glPushAttrib(GL_ALL_ATTRIB_BITS);
      if (in_callback) {
        PreRenderCalback(RunHostAction, &host);
      } else {
        host();
      }
      EXPECT_TRUE(IsSamePicture(Render(), expected)) << where;
      PreRenderCalback(nullptr, nullptr);
      // GL's own colour-material mode again, and nothing else put back.
      glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
      // A second frame follows because a renderer that remembers the mode could be right once and
      // then rely on a value that has since changed.
      EXPECT_TRUE(IsSamePicture(Render(), expected)) << "the frame after " << where;
      glPopAttrib();
    }
  }
}

}  // namespace
