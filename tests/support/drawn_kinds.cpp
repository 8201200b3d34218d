/*
 * Puts together one small piece of scene for each way of drawing, from pictures and a model that
 * are first written to a temporary folder. Constructing KindSupplies saves those files, loads the
 * textures from them and readies a shared block. A function from the DrawnKinds table then takes
 * the supplies and a parent entity and builds its piece there. The helpers return the entity that
 * they made or were given, so that they nest, while the table's functions return nothing and leave
 * the caller only the parent to work with.
 */
#include "support/drawn_kinds.h"

#include "support/model_files/b3d_files.h"
#include "support/stage_fixture.h"

namespace {

using Supplies = const KindSupplies&;

Shader* TheShader() {
  // A static local, so the shader is made at the first call and shared by every KindSupplies after
  // that. It takes the vertex's own x and y as texture coordinates, so it works on entities that
  // have none, and swaps red and blue, so its output differs from a plain textured draw.
  static Shader* const shader =
      CreateShader("kinds", "varying vec2 at; void main() { at = gl_Vertex.xy; gl_Position = ftransform(); }",
                   "uniform sampler2D image; varying vec2 at;"
                   "void main() { gl_FragColor = texture2D(image, at).bgra * gl_FrontMaterial.diffuse; }");
  return shader;
}

/// Gives the entity a colour that is nobody's default. `texture` may be null.
Entity* Dress(Entity* entity, Texture* texture, int fx = 0, float alpha = 1, int blend = 0) {
  // Three different values below 1, so that a colour that is ignored, or whose channels are
  // swapped, shows in the picture.
  EntityColor2(entity, 0.9f, 0.7f, 0.6f, alpha, 0);
  EntityFX(entity, fx, 0);
  EntityBlend(entity, blend, 0);
  if (texture) EntityTexture(entity, texture, 0, 0, 0);
  return entity;
}

// The plain texture goes on first because the shader multiplies by what it samples from `image`.
Entity* Shaded(Supplies supplies, Entity* entity) {
  ShadeEntity(Dress(entity, supplies.plain), supplies.shader);
  return entity;
}

Mesh* Ball(Entity* place) { return CreateSphere(6, place); }

Sprite* SpriteIn(int render_mode, Entity* place) {
  Sprite* sprite = CreateSprite(place);
  SpriteRenderMode(sprite, render_mode);
  return sprite;
}

// Shrinks the ground and tips it by 70 degrees, since a level one would be seen edge-on from -z.
// The shift by -1 and 1 brings it back around `place`, as it does not start out centred.
Terrain* Slope(Supplies supplies, Entity* place) {
  Terrain* terrain = LoadTerrain(supplies.heightmap.c_str(), place);
  ScaleEntity(terrain, 0.125f, 0.01f, 0.125f, 0);
  RotateEntity(terrain, 70, 0, 0, 0);
  PositionEntity(terrain, -1, 1, 0, 0);
  return terrain;
}

Geosphere* Planet(Supplies supplies, Entity* place) {
  Geosphere* planet = LoadGeosphere(supplies.heightmap.c_str(), place);
  ScaleEntity(planet, 0.125f, 0.125f, 0.125f, 0);
  return planet;
}

// The fluid itself is given no parent; it is the blob that hangs below `place`.
Fluid* Drop(Entity* place) {
  Fluid* fluid = CreateFluid();
  CreateBlob(fluid, 0.5f, place);
  return fluid;
}

VoxelSprite* Voxels(Material* material, Entity* place) {
  VoxelSprite* voxels = CreateVoxelSprite(2, place);
  VoxelSpriteMaterial(voxels, material);
  return voxels;
}

// Fits the mesh into the cube from -1 to 1 (corner -1, size 2), whatever size it was made in,
// which keeps it within the reach that DrawnKind promises.
Mesh* Playing(Mesh* mesh) {
  constexpr int kLoop = 1;
  FitMesh(mesh, -1, -1, -1, 2, 2, 2, 0);
  Animate(Dress(mesh, nullptr, kTwoSided), kLoop, 0.1f, 0, 0);
  return mesh;
}

Mesh* Skinned(Supplies supplies, Entity* place) {
  return LoadAnimMesh(supplies.skinned_model.c_str(), place);
}

void MakeKeyFramedMesh(Supplies, Entity* place) {
  Mesh* mesh = Ball(place);
  AddAnimSeq(mesh, 4);
  // The squeeze has to come before SetAnimKey, which records the entity as it stands. Of position,
  // rotation and scale, the flags 0, 0, 1 pick the scale alone.
  ScaleEntity(mesh, 0.5f, 1, 1, 0);
  SetAnimKey(mesh, 2, 0, 0, 1);
  Playing(mesh);
}

void MakeBakedRepeat(Supplies supplies, Entity* place) {
  // The source has no parent and is freed below, so that only the repeat is left to be drawn. The
  // repeat goes through Playing again to get its own size, look and animation.
  Mesh* source = Playing(Skinned(supplies, nullptr));
  Playing(RepeatMesh(source, place));
  FreeEntity(source);
}

void MakeVertexColoredMesh(Supplies, Entity* place) {
  MeshColor(Dress(Ball(place), nullptr, kVertexColors), 0.2f, 0.9f, 0.4f, 1);
}

void MakeLayeredMesh(Supplies supplies, Entity* place) {
  Entity* mesh = Dress(Ball(place), supplies.plain, kFlatShaded);
  // Layer 2, while Dress has used layer 0: layer 1 stays empty, so the drawing meets a gap between
  // the layers.
  EntityTexture(mesh, supplies.sphere_map, 0, 2, 0);
  EntityShininess(mesh, 1, 0);
}

void MakeEmitter(Supplies supplies, Entity* place) {
  // The particle is only a pattern for the emitter. Without a parent and hidden, it does not show
  // up as a sprite of its own.
  Entity* particle = Dress(SpriteIn(kBatched, nullptr), supplies.see_through);
  HideEntity(particle);
  ParticleEmitter* emitter = CreateParticleEmitter(particle, place);
  // A life of 10 at a speed of 0.1 carries a particle about 1 unit, within the 2 units allowed.
  EmitterParticleLife(emitter, 10);
  EmitterParticleSpeed(emitter, 0.1f);
}

void MakeOcTreeMesh(Supplies supplies, Entity* place) {
  OctreeMesh(CreateOcTree(1, 1, 1, place), Dress(Ball(place), supplies.plain), 0, 0, 0, 0, 0, 1000);
}

void MakeOcTreeBlocks(Supplies supplies, Entity* place) {
  OcTree* octree = CreateOcTree(1, 1, 1, place);
  // One mesh stands in the tree twice, on opposite sides of the centre, so the same block has to
  // be drawn at two places.
  for (const float at : {-0.5f, 0.5f}) OctreeBlock(octree, supplies.block, 1, at, at, at, 0, 1000);
}

}  // namespace

KindSupplies::KindSupplies(const TempFolder& files) : shader(TheShader()), block(CreateCube(nullptr)) {
  const auto save = [&](const char* name, const Picture& picture) {
    // EXPECT_TRUE notes a failure but goes on, so the path is returned even if the picture could
    // not be saved.
    EXPECT_TRUE(picture.SavePng(files.Path(name)));
    return files.Path(name);
  };
  // One picture serves several textures that differ only in their flags. The third cell has an
  // alpha of 60 out of 255, about a quarter, which gives the alpha map something to blend.
  const std::string image = save("kinds.png", Cells(2, 4, {kRed, kWhite, {0, 255, 255, 60}, kYellow}));
  plain = LoadTexture(image.c_str(), 0);
  // Uneven factors, so that leaving out the texture's transform, or mixing up its two directions,
  // changes the picture.
  ScaleTexture(plain, 0.7f, 1.3f);
  see_through = LoadTexture(image.c_str(), kAlphaMap);
  masked = LoadTexture(image.c_str(), kMasked);
  sphere_map = LoadTexture(image.c_str(), kSphereMap);
  TextureBlend(sphere_map, kAdd);
  cube_map = LoadTexture(save("cube.png", Cells(6, 4, {kRed, kGreen, kBlue, kYellow, kWhite, kGrey})).c_str(),
                         kCubeMap);
  material = LoadMaterial(image.c_str(), kMasked, 8, 2, 0, 4);
  // Only the path is kept, here and for the model. Slope, Planet and Skinned load the file anew
  // for each entity, so the folder has to last as long as kinds are being made.
  heightmap = save("heights.png", Cells(2, 8, {kBlack, kGrey, kWhite, kGrey}));
  // Two bones, eight vertices and three frames: two squares, one for each bone.
  skinned_model = files.Write("kinds.b3d", model_files::b3d::SkinnedModel(2, 8, 3));

  // Having been a block takes it out of the tree.
  OcTree* octree = CreateOcTree(1, 1, 1, nullptr);
  // Done before any kind is made, as the parentless cube would otherwise be drawn beside the
  // others. It is also dressed here, once, because MakeOcTreeBlocks uses it as it is.
  OctreeBlock(octree, Dress(block, plain), 0, 0, 0, 0, 0, 1000);
  FreeEntity(octree);
}

KindSupplies::~KindSupplies() {
  FreeEntity(block);
  // The list needs a single element type, so `material` fits in only as long as Material and
  // Texture name the same type. The shader is left out because later supplies share it.
  for (Texture* texture : {plain, see_through, masked, sphere_map, cube_map, material}) FreeTexture(texture);
}

const std::vector<DrawnKind>& DrawnKinds() {
  // Holds names and plain function pointers, so asking for the table makes no entity and needs no
  // supplies. A lambda in it must not capture anything, or it would not convert to a pointer.
  static const std::vector<DrawnKind> kinds = {
      {"mesh", [](Supplies, Entity* at) { Ball(at); }},
      {"mesh with vertex colours", MakeVertexColoredMesh},
      {"mesh with layers", MakeLayeredMesh},
      {"glowing mesh",
       [](Supplies, Entity* at) { Dress(Ball(at), nullptr, kFullBright | kNoFog, 0.4f, kAdd); }},
      {"masked mesh", [](Supplies s, Entity* at) { Dress(Ball(at), s.masked, kTwoSided); }},
      {"mirroring mesh", [](Supplies s, Entity* at) { Dress(Ball(at), s.cube_map, 0, 1, kMultiply); }},
      {"backdrop mesh", [](Supplies, Entity* at) { EntityOrder(Dress(Ball(at), nullptr, 0, 0.5f), 1, 0); }},
      {"shaded mesh", [](Supplies s, Entity* at) { Shaded(s, Ball(at)); }},
      {"skinned mesh", [](Supplies s, Entity* at) { Playing(Skinned(s, at)); }},
      {"key-framed mesh", MakeKeyFramedMesh},
      {"baked repeat", MakeBakedRepeat},
      {"sprite", [](Supplies s, Entity* at) { Dress(SpriteIn(kOwnMesh, at), s.see_through, kFullBright); }},
      {"batched sprite", [](Supplies s, Entity* at) { Dress(SpriteIn(kBatched, at), s.plain); }},
      {"point", [](Supplies s, Entity* at) { Dress(SpriteIn(kPoints, at), s.masked); }},
      {"glowing point", [](Supplies, Entity* at) { Dress(SpriteIn(kPoints, at), nullptr, 0, 0.5f, kAdd); }},
      {"emitter", MakeEmitter},
      {"terrain", [](Supplies s, Entity* at) { Dress(Slope(s, at), s.plain); }},
      {"blended terrain", [](Supplies s, Entity* at) { Dress(Slope(s, at), nullptr, kVertexColors, 0.5f); }},
      {"geosphere", [](Supplies s, Entity* at) { Planet(s, at); }},
      {"shaded geosphere", [](Supplies s, Entity* at) { Shaded(s, Planet(s, at)); }},
      {"octree mesh", MakeOcTreeMesh},
      {"octree blocks", MakeOcTreeBlocks},
      {"fluid", [](Supplies s, Entity* at) { Dress(Drop(at), s.plain); }},
      {"blended fluid", [](Supplies, Entity* at) { Dress(Drop(at), nullptr, kTwoSided, 0.5f); }},
      {"shaded fluid", [](Supplies s, Entity* at) { Shaded(s, Drop(at)); }},
      {"voxel sprite", [](Supplies s, Entity* at) { Voxels(s.material, at); }},
      {"blended voxel sprite", [](Supplies, Entity* at) { Dress(Voxels(nullptr, at), nullptr, 0, 0.2f); }},
  };
  return kinds;
}
