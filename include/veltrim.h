/* Veltrim: a real-time 3D engine behind flat C commands. */
#ifndef VELTRIM_H
#define VELTRIM_H

#if defined(_WIN32) && defined(VELTRIM_BUILDING)
#define VELTRIM_API __declspec(dllexport)
#elif defined(_WIN32)
#define VELTRIM_API __declspec(dllimport)
#elif defined(__GNUC__)
#define VELTRIM_API __attribute__((visibility("default")))
#else
#define VELTRIM_API
#endif

/* Inside the library these names are the engine's own classes. */
#ifndef VELTRIM_BUILDING
typedef struct VeltrimEntity Entity;
typedef Entity Pivot;
typedef Entity Camera;
typedef Entity Light;
typedef Entity Mesh;
typedef Entity Bone;
typedef Entity Sprite;
typedef Entity ParticleEmitter;
typedef Entity Terrain;
typedef Entity Geosphere;
typedef Entity OcTree;
typedef Entity Fluid;
typedef Entity Blob;
typedef Entity VoxelSprite;

typedef struct VeltrimSurface Surface;
typedef struct VeltrimBrush Brush;
typedef struct VeltrimTexture Texture;
typedef struct VeltrimShader Shader;
typedef struct VeltrimPostFX PostFX;
typedef struct VeltrimShadowObject ShadowObject;
typedef struct VeltrimStencil Stencil;
typedef struct VeltrimAction Action;
typedef struct VeltrimConstraint Constraint;
typedef struct VeltrimRigidBody RigidBody;
typedef Texture Material;
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ==== World ==== */

VELTRIM_API void Graphics3D(int width, int height);
VELTRIM_API void AntiAlias(int enable);
VELTRIM_API void Wireframe(int enable);
VELTRIM_API void AmbientLight(float red, float green, float blue);
VELTRIM_API void ClearWorld(int entities, int textures);
VELTRIM_API void UpdateWorld(float anim_speed);
VELTRIM_API void RenderWorld(void);
VELTRIM_API void PreUpdateCalback(void (*callback)(void*), void* data);
VELTRIM_API void PostUpdateCalback(void (*callback)(void*), void* data);
VELTRIM_API void PreRenderCalback(void (*callback)(void*), void* data);
VELTRIM_API void PostRenderCalback(void (*callback)(void*), void* data);

/* ==== Entity tree ==== */

VELTRIM_API Pivot* CreatePivot(Entity* parent);
VELTRIM_API Entity* CopyEntity(Entity* ent, Entity* parent);
VELTRIM_API void FreeEntity(Entity* ent);
VELTRIM_API Entity* GetParentEntity(Entity* ent);
VELTRIM_API int CountChildren(Entity* ent);
VELTRIM_API Entity* GetChild(Entity* ent, int index);
VELTRIM_API Entity* FindChild(Entity* ent, const char* name);
VELTRIM_API void NameEntity(Entity* ent, const char* name);
VELTRIM_API const char* EntityName(Entity* ent);
VELTRIM_API const char* EntityClass(Entity* ent);
VELTRIM_API void HideEntity(Entity* ent);
VELTRIM_API void ShowEntity(Entity* ent);
VELTRIM_API int EntityHidden(Entity* ent);
VELTRIM_API void EntityParent(Entity* ent, Entity* parent, int global);

/* ==== Entity movement ==== */

VELTRIM_API void PositionEntity(Entity* ent, float x, float y, float z, int global);
VELTRIM_API void PositionEntityVector(Entity* ent, const float* position, int global);
VELTRIM_API void EntityPositionVector(Entity* ent, float* position, int global);
VELTRIM_API void MoveEntity(Entity* ent, float x, float y, float z);
VELTRIM_API void TranslateEntity(Entity* ent, float x, float y, float z, int global);
VELTRIM_API void RotateEntity(Entity* ent, float pitch, float yaw, float roll, int global);
VELTRIM_API void TurnEntity(Entity* ent, float pitch, float yaw, float roll, int global);
VELTRIM_API void ScaleEntity(Entity* ent, float x, float y, float z, int global);
VELTRIM_API void PointEntity(Entity* ent, Entity* target, float roll);
VELTRIM_API void AlignToVector(Entity* ent, float x, float y, float z, int axis, float rate);
VELTRIM_API void TransformEntity(Entity* ent, const float* matrix);
VELTRIM_API void EntityTransform(Entity* ent, float* matrix);
VELTRIM_API float* EntityMatrix(Entity* ent);

/* ==== Entity queries ==== */

VELTRIM_API float EntityX(Entity* ent, int global);
VELTRIM_API float EntityY(Entity* ent, int global);
VELTRIM_API float EntityZ(Entity* ent, int global);
VELTRIM_API float EntityPitch(Entity* ent, int global);
VELTRIM_API float EntityYaw(Entity* ent, int global);
VELTRIM_API float EntityRoll(Entity* ent, int global);
VELTRIM_API float EntityScaleX(Entity* ent, int global);
VELTRIM_API float EntityScaleY(Entity* ent, int global);
VELTRIM_API float EntityScaleZ(Entity* ent, int global);
VELTRIM_API float EntityDistance(Entity* ent, Entity* other);
VELTRIM_API float DeltaPitch(Entity* ent, Entity* target);
VELTRIM_API float DeltaYaw(Entity* ent, Entity* target);
VELTRIM_API float VectorPitch(float x, float y, float z);
VELTRIM_API float VectorYaw(float x, float y, float z);
VELTRIM_API void TFormPoint(float x, float y, float z, Entity* src, Entity* dest);
VELTRIM_API void TFormVector(float x, float y, float z, Entity* src, Entity* dest);
VELTRIM_API void TFormNormal(float x, float y, float z, Entity* src, Entity* dest);
VELTRIM_API float TFormedX(void);
VELTRIM_API float TFormedY(void);
VELTRIM_API float TFormedZ(void);

/* ==== Entity appearance ==== */

VELTRIM_API void EntityColor(Entity* ent, float red, float green, float blue, int recursive);
VELTRIM_API void EntityColor2(Entity* ent, float red, float green, float blue, float alpha, int recursive);
VELTRIM_API void EntityRed(Entity* ent, float red, int recursive);
VELTRIM_API void EntityGreen(Entity* ent, float green, int recursive);
VELTRIM_API void EntityBlue(Entity* ent, float blue, int recursive);
VELTRIM_API void EntityAlpha(Entity* ent, float alpha, int recursive);
VELTRIM_API void EntityShininess(Entity* ent, float shininess, int recursive);
VELTRIM_API void EntityBlend(Entity* ent, int blend, int recursive);
VELTRIM_API void EntityFX(Entity* ent, int fx, int recursive);
VELTRIM_API void EntityTexture(Entity* ent, Texture* tex, int frame, int index, int recursive);
VELTRIM_API void PaintEntity(Entity* ent, Brush* brush);
VELTRIM_API Brush* GetEntityBrush(Entity* ent);
VELTRIM_API void EntityOrder(Entity* ent, int order, int recursive);

/* ==== Cameras ==== */

VELTRIM_API Camera* CreateCamera(Entity* parent);
VELTRIM_API void CameraViewport(Camera* cam, int x, int y, int width, int height);
VELTRIM_API void CameraClsColor(Camera* cam, float red, float green, float blue);
VELTRIM_API void CameraClsMode(Camera* cam, int cls_color, int cls_zbuffer);
VELTRIM_API void CameraRange(Camera* cam, float near_range, float far_range);
VELTRIM_API void CameraZoom(Camera* cam, float zoom);
VELTRIM_API void CameraProjMode(Camera* cam, int mode);
VELTRIM_API void CameraFogMode(Camera* cam, int mode);
VELTRIM_API void CameraFogColor(Camera* cam, float red, float green, float blue);
VELTRIM_API void CameraFogRange(Camera* cam, float near_range, float far_range);
VELTRIM_API void CameraProject(Camera* cam, float x, float y, float z);
VELTRIM_API float ProjectedX(void);
VELTRIM_API float ProjectedY(void);
VELTRIM_API float ProjectedZ(void);
VELTRIM_API float* CameraProjMatrix(Camera* cam);
VELTRIM_API int EntityInView(Entity* ent, Camera* cam);

/* ==== Lights ==== */

VELTRIM_API Light* CreateLight(int light_type, Entity* parent);
VELTRIM_API void LightColor(Light* light, float red, float green, float blue);
VELTRIM_API void LightRange(Light* light, float range);
VELTRIM_API void LightConeAngles(Light* light, float inner_angle, float outer_angle);

/* ==== Actions ==== */

VELTRIM_API Action* ActMoveBy(Entity* ent, float x, float y, float z, float rate);
VELTRIM_API Action* ActTurnBy(Entity* ent, float pitch, float yaw, float roll, float rate);
VELTRIM_API Action* ActVector(Entity* ent, float x, float y, float z);
VELTRIM_API Action* ActMoveTo(Entity* ent, float x, float y, float z, float rate);
VELTRIM_API Action* ActTurnTo(Entity* ent, float pitch, float yaw, float roll, float rate);
VELTRIM_API Action* ActScaleTo(Entity* ent, float x, float y, float z, float rate);
VELTRIM_API Action* ActFadeTo(Entity* ent, float alpha, float rate);
VELTRIM_API Action* ActTintTo(Entity* ent, float red, float green, float blue, float rate);
VELTRIM_API Action* ActTrackByPoint(Entity* ent, Entity* target, float x, float y, float z, float rate);
VELTRIM_API Action* ActTrackByDistance(Entity* ent, Entity* target, float distance, float rate);
VELTRIM_API Action* ActNewtonian(Entity* ent, float rate);
VELTRIM_API void AppendAction(Action* action, Action* next);
VELTRIM_API void FreeAction(Action* action);

/* ==== Meshes ==== */

VELTRIM_API Mesh* CreateMesh(Entity* parent);
VELTRIM_API Mesh* CreateCube(Entity* parent);
VELTRIM_API Mesh* CreateSphere(int segments, Entity* parent);
VELTRIM_API Mesh* CreateCylinder(int segments, int solid, Entity* parent);
VELTRIM_API Mesh* CreateCone(int segments, int solid, Entity* parent);
VELTRIM_API Mesh* CreatePlane(Entity* parent);
VELTRIM_API Mesh* CreateQuad(Entity* parent);
VELTRIM_API Mesh* CopyMesh(Mesh* mesh, Entity* parent);
VELTRIM_API Mesh* RepeatMesh(Mesh* mesh, Entity* parent);
VELTRIM_API void AddMesh(Mesh* mesh, Mesh* dest);
VELTRIM_API int CountSurfaces(Mesh* mesh);
VELTRIM_API Surface* GetSurface(Mesh* mesh, int index);
VELTRIM_API float MeshWidth(Mesh* mesh);
VELTRIM_API float MeshHeight(Mesh* mesh);
VELTRIM_API float MeshDepth(Mesh* mesh);
VELTRIM_API void MeshCullRadius(Mesh* mesh, float radius);
VELTRIM_API void FitMesh(Mesh* mesh, float x, float y, float z, float width, float height, float depth,
                         int uniform);
VELTRIM_API void PositionMesh(Mesh* mesh, float x, float y, float z);
VELTRIM_API void RotateMesh(Mesh* mesh, float pitch, float yaw, float roll);
VELTRIM_API void ScaleMesh(Mesh* mesh, float x, float y, float z);
VELTRIM_API void FlipMesh(Mesh* mesh);
VELTRIM_API void PaintMesh(Mesh* mesh, Brush* brush);
VELTRIM_API void MeshColor(Mesh* mesh, float red, float green, float blue, float alpha);
VELTRIM_API void MeshRed(Mesh* mesh, float red);
VELTRIM_API void MeshGreen(Mesh* mesh, float green);
VELTRIM_API void MeshBlue(Mesh* mesh, float blue);
VELTRIM_API void MeshAlpha(Mesh* mesh, float alpha);
VELTRIM_API void UpdateNormals(Entity* ent);
VELTRIM_API void MeshUpdateNormals(Mesh* mesh);

/* ==== Surfaces ==== */

VELTRIM_API Surface* CreateSurface(Mesh* mesh, Brush* brush);
VELTRIM_API int AddVertex(Surface* surf, float x, float y, float z, float u, float v, float w);
VELTRIM_API int AddTriangle(Surface* surf, int vert0, int vert1, int vert2);
VELTRIM_API void ClearSurface(Surface* surf, int vertices, int triangles);
VELTRIM_API int CountVertices(Surface* surf);
VELTRIM_API int CountTriangles(Surface* surf);
VELTRIM_API int TriangleVertex(Surface* surf, int triangle, int corner);
VELTRIM_API void VertexCoords(Surface* surf, int vid, float x, float y, float z);
VELTRIM_API void VertexNormal(Surface* surf, int vid, float nx, float ny, float nz);
VELTRIM_API void VertexColor(Surface* surf, int vid, float red, float green, float blue, float alpha);
VELTRIM_API void VertexTexCoords(Surface* surf, int vid, float u, float v, float w, int coord_set);
VELTRIM_API float VertexX(Surface* surf, int vid);
VELTRIM_API float VertexY(Surface* surf, int vid);
VELTRIM_API float VertexZ(Surface* surf, int vid);
VELTRIM_API float VertexNX(Surface* surf, int vid);
VELTRIM_API float VertexNY(Surface* surf, int vid);
VELTRIM_API float VertexNZ(Surface* surf, int vid);
VELTRIM_API float VertexRed(Surface* surf, int vid);
VELTRIM_API float VertexGreen(Surface* surf, int vid);
VELTRIM_API float VertexBlue(Surface* surf, int vid);
VELTRIM_API float VertexAlpha(Surface* surf, int vid);
VELTRIM_API float VertexU(Surface* surf, int vid, int coord_set);
VELTRIM_API float VertexV(Surface* surf, int vid, int coord_set);
VELTRIM_API float VertexW(Surface* surf, int vid, int coord_set);
VELTRIM_API void UpdateTexCoords(Surface* surf);
VELTRIM_API void PaintSurface(Surface* surf, Brush* brush);
VELTRIM_API Brush* GetSurfaceBrush(Surface* surf);

/* ==== Brushes ==== */

VELTRIM_API Brush* CreateBrush(float red, float green, float blue);
VELTRIM_API Brush* LoadBrush(const char* file, int flags, float u_scale, float v_scale);
VELTRIM_API void FreeBrush(Brush* brush);
VELTRIM_API void BrushColor(Brush* brush, float red, float green, float blue);
VELTRIM_API void BrushAlpha(Brush* brush, float alpha);
VELTRIM_API void BrushShininess(Brush* brush, float shininess);
VELTRIM_API void BrushBlend(Brush* brush, int blend);
VELTRIM_API void BrushFX(Brush* brush, int fx);
VELTRIM_API void BrushTexture(Brush* brush, Texture* tex, int frame, int index);
VELTRIM_API Texture* GetBrushTexture(Brush* brush, int index);

/* ==== Textures ==== */

VELTRIM_API Texture* LoadTexture(const char* file, int flags);
VELTRIM_API Texture* LoadAnimTexture(const char* file, int flags, int frame_width, int frame_height,
                                     int first_frame, int frame_count);
VELTRIM_API Texture* CreateTexture(int width, int height, int flags);
VELTRIM_API void FreeTexture(Texture* tex);
VELTRIM_API void TextureFilter(const char* match_text, int flags);
VELTRIM_API void ClearTextureFilters(void);
VELTRIM_API const char* TextureName(Texture* tex);
VELTRIM_API int TextureWidth(Texture* tex);
VELTRIM_API int TextureHeight(Texture* tex);
VELTRIM_API void TextureBlend(Texture* tex, int blend);
VELTRIM_API void TextureCoords(Texture* tex, int coord_set);
VELTRIM_API void ScaleTexture(Texture* tex, float u_scale, float v_scale);
VELTRIM_API void PositionTexture(Texture* tex, float u, float v);
VELTRIM_API void RotateTexture(Texture* tex, float angle);
VELTRIM_API void SetCubeFace(Texture* tex, int face);
VELTRIM_API void SetCubeMode(Texture* tex, int mode);

/* ==== Model files ==== */

VELTRIM_API Mesh* LoadMesh(const char* file, Entity* parent);
VELTRIM_API Mesh* LoadAnimMesh(const char* file, Entity* parent);

/* ==== Bones and animation ==== */

VELTRIM_API Bone* CreateBone(Mesh* mesh, Entity* parent);
VELTRIM_API void SkinMesh(Mesh* mesh, int surf_index, int vid, int bone1, float weight1, int bone2,
                          float weight2, int bone3, float weight3, int bone4, float weight4);
VELTRIM_API void Animate(Entity* ent, int mode, float speed, int seq, int trans);
VELTRIM_API int Animating(Entity* ent);
VELTRIM_API int AnimSeq(Entity* ent);
VELTRIM_API int AnimLength(Entity* ent);
VELTRIM_API float AnimTime(Entity* ent);
VELTRIM_API void SetAnimTime(Entity* ent, float time, int seq);
VELTRIM_API int AddAnimSeq(Entity* ent, int length);
VELTRIM_API int ExtractAnimSeq(Entity* ent, int first_frame, int last_frame, int seq);
VELTRIM_API int LoadAnimSeq(Entity* ent, const char* file);
VELTRIM_API void SetAnimKey(Entity* ent, float frame, int pos_key, int rot_key, int scale_key);

/* ==== Collisions ==== */

VELTRIM_API void Collisions(int src_type, int dest_type, int method, int response);
VELTRIM_API void ClearCollisions(void);
VELTRIM_API void EntityType(Entity* ent, int type, int recursive);
VELTRIM_API int GetEntityType(Entity* ent);
VELTRIM_API void EntityRadius(Entity* ent, float radius_x, float radius_y);
VELTRIM_API void EntityBox(Entity* ent, float x, float y, float z, float width, float height, float depth);
VELTRIM_API void ResetEntity(Entity* ent);
VELTRIM_API int CountCollisions(Entity* ent);
VELTRIM_API float CollisionX(Entity* ent, int index);
VELTRIM_API float CollisionY(Entity* ent, int index);
VELTRIM_API float CollisionZ(Entity* ent, int index);
VELTRIM_API float CollisionNX(Entity* ent, int index);
VELTRIM_API float CollisionNY(Entity* ent, int index);
VELTRIM_API float CollisionNZ(Entity* ent, int index);
VELTRIM_API float CollisionTime(Entity* ent, int index);
VELTRIM_API Entity* CollisionEntity(Entity* ent, int index);
VELTRIM_API Surface* CollisionSurface(Entity* ent, int index);
VELTRIM_API int CollisionTriangle(Entity* ent, int index);
VELTRIM_API Entity* EntityCollided(Entity* ent, int type);
VELTRIM_API int MeshesIntersect(Mesh* mesh, Mesh* other);

/* ==== Picking ==== */

VELTRIM_API void EntityPickMode(Entity* ent, int pick_mode);
VELTRIM_API Entity* CameraPick(Camera* cam, float x, float y);
VELTRIM_API Entity* LinePick(float x, float y, float z, float dx, float dy, float dz, float radius);
VELTRIM_API Entity* EntityPick(Entity* ent, float range);
VELTRIM_API int EntityVisible(Entity* src, Entity* dest);
VELTRIM_API Entity* PickedEntity(void);
VELTRIM_API float PickedX(void);
VELTRIM_API float PickedY(void);
VELTRIM_API float PickedZ(void);
VELTRIM_API float PickedNX(void);
VELTRIM_API float PickedNY(void);
VELTRIM_API float PickedNZ(void);
VELTRIM_API float PickedTime(void);
VELTRIM_API Surface* PickedSurface(void);
VELTRIM_API int PickedTriangle(void);

/* ==== Mesh booleans ==== */

VELTRIM_API Mesh* MeshCSG(Mesh* mesh_a, Mesh* mesh_b, int method);

/* ==== Constraints and rigid bodies ==== */

VELTRIM_API Constraint* CreateConstraint(Entity* ent1, Entity* ent2, float length);
VELTRIM_API void FreeConstraint(Constraint* constraint);
VELTRIM_API RigidBody* CreateRigidBody(Entity* body, Entity* p1, Entity* p2, Entity* p3, Entity* p4);
VELTRIM_API void FreeRigidBody(RigidBody* body);

/* ==== Shaders and 3D materials ==== */

VELTRIM_API Shader* LoadShader(const char* name, const char* vertex_file, const char* fragment_file);
VELTRIM_API Shader* CreateShader(const char* name, const char* vertex_source, const char* fragment_source);
VELTRIM_API Shader* LoadShaderVGF(const char* name, const char* vertex_file, const char* geometry_file,
                                  const char* fragment_file);
VELTRIM_API Shader* CreateShaderVGF(const char* name, const char* vertex_source, const char* geometry_source,
                                    const char* fragment_source);
VELTRIM_API void ShadeSurface(Surface* surf, Shader* shader);
VELTRIM_API void ShadeMesh(Mesh* mesh, Shader* shader);
VELTRIM_API void ShadeEntity(Entity* ent, Shader* shader);
VELTRIM_API void AmbientShader(Shader* shader);
VELTRIM_API int GetShaderProgram(Shader* shader);
VELTRIM_API void ShaderTexture(Shader* shader, Texture* tex, const char* name, int unit, int is_3d);
VELTRIM_API void ShaderMaterial(Shader* shader, Material* material, const char* name, int unit);
VELTRIM_API Material* LoadMaterial(const char* file, int flags, int tile_width, int tile_height,
                                   int first_tile, int tile_count);
VELTRIM_API void SetFloat(Shader* shader, const char* name, float value);
VELTRIM_API void SetFloat2(Shader* shader, const char* name, float value1, float value2);
VELTRIM_API void SetFloat3(Shader* shader, const char* name, float value1, float value2, float value3);
VELTRIM_API void SetFloat4(Shader* shader, const char* name, float value1, float value2, float value3,
                           float value4);
VELTRIM_API void SetInteger(Shader* shader, const char* name, int value);
VELTRIM_API void SetInteger2(Shader* shader, const char* name, int value1, int value2);
VELTRIM_API void SetInteger3(Shader* shader, const char* name, int value1, int value2, int value3);
VELTRIM_API void SetInteger4(Shader* shader, const char* name, int value1, int value2, int value3,
                             int value4);
VELTRIM_API void UseFloat(Shader* shader, const char* name, float* pointer);
VELTRIM_API void UseFloat2(Shader* shader, const char* name, float* pointer1, float* pointer2);
VELTRIM_API void UseFloat3(Shader* shader, const char* name, float* pointer1, float* pointer2,
                           float* pointer3);
VELTRIM_API void UseFloat4(Shader* shader, const char* name, float* pointer1, float* pointer2,
                           float* pointer3, float* pointer4);
VELTRIM_API void UseInteger(Shader* shader, const char* name, int* pointer);
VELTRIM_API void UseInteger2(Shader* shader, const char* name, int* pointer1, int* pointer2);
VELTRIM_API void UseInteger3(Shader* shader, const char* name, int* pointer1, int* pointer2, int* pointer3);
VELTRIM_API void UseInteger4(Shader* shader, const char* name, int* pointer1, int* pointer2, int* pointer3,
                             int* pointer4);
VELTRIM_API void UseSurface(Shader* shader, const char* name, Surface* surf, int kind);
VELTRIM_API void UseMatrix(Shader* shader, const char* name, int mode);
VELTRIM_API void UseEntity(Shader* shader, const char* name, Entity* ent, int mode);
VELTRIM_API void ShaderFunction(Shader* shader, void (*turn_on)(void), void (*turn_off)(void));

/* ==== Render to texture ==== */

VELTRIM_API void BufferToTex(Texture* tex, unsigned char* buffer, int frame);
VELTRIM_API void TexToBuffer(Texture* tex, unsigned char* buffer, int frame);
VELTRIM_API void BackBufferToTex(Texture* tex, int frame);
VELTRIM_API void CameraToTex(Texture* tex, Camera* cam, int frame);
VELTRIM_API void DepthBufferToTex(Texture* tex, Camera* cam);

/* ==== Post effects ==== */

VELTRIM_API PostFX* CreatePostFX(Camera* cam, int passes);
VELTRIM_API void PostFXAddRenderTarget(PostFX* fx, int pass_no, int count, int depth, int format,
                                       float scale);
VELTRIM_API void PostFXShader(PostFX* fx, int pass_no, Shader* shader);
VELTRIM_API void PostFXShaderPass(PostFX* fx, int pass_no, const char* name, int value);
VELTRIM_API void PostFXBuffer(PostFX* fx, int pass_no, int source_pass, int target, int unit);
VELTRIM_API void PostFXTexture(PostFX* fx, int pass_no, Texture* tex, int unit, int frame);
VELTRIM_API void PostFXFunction(PostFX* fx, int pass_no, void (*function)(int));

/* ==== Shadows ==== */

VELTRIM_API ShadowObject* CreateShadow(Mesh* caster, int is_static, Mesh* shape);
VELTRIM_API void FreeShadow(ShadowObject* shadow);
VELTRIM_API void ResetShadow(ShadowObject* shadow);

/* ==== Stencil masks ==== */

VELTRIM_API Stencil* CreateStencil(void);
VELTRIM_API void StencilMesh(Stencil* stencil, Mesh* mesh, int mode);
VELTRIM_API void StencilMode(Stencil* stencil, int offset, int function);
VELTRIM_API void StencilClsColor(Stencil* stencil, float red, float green, float blue);
VELTRIM_API void StencilClsMode(Stencil* stencil, int cls_color, int cls_zbuffer);
VELTRIM_API void StencilAlpha(Stencil* stencil, float alpha);
VELTRIM_API void UseStencil(Stencil* stencil);

/* ==== Terrains ==== */

VELTRIM_API Terrain* CreateTerrain(int size, Entity* parent);
VELTRIM_API Terrain* LoadTerrain(const char* file, Entity* parent);
VELTRIM_API void ModifyTerrain(Terrain* terrain, int x, int z, float height);
VELTRIM_API float TerrainHeight(Terrain* terrain, int x, int z);
VELTRIM_API float TerrainX(Terrain* terrain, float x, float y, float z);
VELTRIM_API float TerrainY(Terrain* terrain, float x, float y, float z);
VELTRIM_API float TerrainZ(Terrain* terrain, float x, float y, float z);
VELTRIM_API void TerrainUpdateNormals(Terrain* terrain);

/* ==== Geospheres ==== */

VELTRIM_API Geosphere* CreateGeosphere(int size, Entity* parent);
VELTRIM_API Geosphere* LoadGeosphere(const char* file, Entity* parent);
VELTRIM_API void ModifyGeosphere(Geosphere* geo, int x, int z, float height);
VELTRIM_API void GeosphereHeight(Geosphere* geo, float height);
VELTRIM_API void GeosphereUpdateNormals(Geosphere* geo, int mode);

/* ==== Octrees ==== */

VELTRIM_API OcTree* CreateOcTree(float half_width, float half_height, float half_depth, Entity* parent);
VELTRIM_API void OctreeMesh(OcTree* octree, Mesh* mesh, int level, float x, float y, float z,
                            float near_range, float far_range);
VELTRIM_API void OctreeBlock(OcTree* octree, Mesh* mesh, int level, float x, float y, float z,
                             float near_range, float far_range);

/* ==== Sprites ==== */

VELTRIM_API Sprite* CreateSprite(Entity* parent);
VELTRIM_API Sprite* LoadSprite(const char* file, int flags, Entity* parent);
VELTRIM_API void RotateSprite(Sprite* sprite, float angle);
VELTRIM_API void ScaleSprite(Sprite* sprite, float x_scale, float y_scale);
VELTRIM_API void HandleSprite(Sprite* sprite, float handle_x, float handle_y);
VELTRIM_API void SpriteViewMode(Sprite* sprite, int mode);
VELTRIM_API void SpriteRenderMode(Sprite* sprite, int mode);

/* ==== Particles ==== */

VELTRIM_API ParticleEmitter* CreateParticleEmitter(Entity* particle, Entity* parent);
VELTRIM_API void EmitterRate(ParticleEmitter* emitter, float rate);
VELTRIM_API void EmitterParticleLife(ParticleEmitter* emitter, int life);
VELTRIM_API void EmitterParticleSpeed(ParticleEmitter* emitter, float speed);
VELTRIM_API void EmitterVector(ParticleEmitter* emitter, float x, float y, float z);
VELTRIM_API void EmitterVariance(ParticleEmitter* emitter, float variance);
VELTRIM_API void EmitterParticleFunction(ParticleEmitter* emitter, void (*function)(Entity*, int));
VELTRIM_API void ParticleColor(Sprite* sprite, float red, float green, float blue, float alpha);
VELTRIM_API void ParticleTrail(Sprite* sprite, int length);
VELTRIM_API void ParticleVector(Sprite* sprite, float x, float y, float z);

/* ==== Fluids ==== */

VELTRIM_API Fluid* CreateFluid(void);
VELTRIM_API Blob* CreateBlob(Fluid* fluid, float charge, Entity* parent);
VELTRIM_API void FluidFunction(Fluid* fluid, float (*function)(float, float, float));
VELTRIM_API void FluidArray(Fluid* fluid, float* array, int width, int height, int depth);
VELTRIM_API void FluidThreshold(Fluid* fluid, float threshold);

/* ==== Voxel sprites ==== */

VELTRIM_API VoxelSprite* CreateVoxelSprite(int half_slices, Entity* parent);
VELTRIM_API void VoxelSpriteMaterial(VoxelSprite* vsprite, Material* material);

/* ==== User data ==== */

VELTRIM_API void ActSetUserdata(Action* handle, void* data);
VELTRIM_API void* ActGetUserdata(Action* handle);
VELTRIM_API void BoneSetUserdata(Bone* handle, void* data);
VELTRIM_API void* BoneGetUserdata(Bone* handle);
VELTRIM_API void BrushSetUserdata(Brush* handle, void* data);
VELTRIM_API void* BrushGetUserdata(Brush* handle);
VELTRIM_API void ConstraintSetUserdata(Constraint* handle, void* data);
VELTRIM_API void* ConstraintGetUserdata(Constraint* handle);
VELTRIM_API void CameraSetUserdata(Camera* handle, void* data);
VELTRIM_API void* CameraGetUserdata(Camera* handle);
VELTRIM_API void GeosphereSetUserdata(Geosphere* handle, void* data);
VELTRIM_API void* GeosphereGetUserdata(Geosphere* handle);
VELTRIM_API void BlobSetUserdata(Blob* handle, void* data);
VELTRIM_API void* BlobGetUserdata(Blob* handle);
VELTRIM_API void FluidSetUserdata(Fluid* handle, void* data);
VELTRIM_API void* FluidGetUserdata(Fluid* handle);
VELTRIM_API void LightSetUserdata(Light* handle, void* data);
VELTRIM_API void* LightGetUserdata(Light* handle);
VELTRIM_API void MeshSetUserdata(Mesh* handle, void* data);
VELTRIM_API void* MeshGetUserdata(Mesh* handle);
VELTRIM_API void OctreeSetUserdata(OcTree* handle, void* data);
VELTRIM_API void* OctreeGetUserdata(OcTree* handle);
VELTRIM_API void EmitterSetUserdata(ParticleEmitter* handle, void* data);
VELTRIM_API void* EmitterGetUserdata(ParticleEmitter* handle);
VELTRIM_API void RigidBodySetUserdata(RigidBody* handle, void* data);
VELTRIM_API void* RigidBodyGetUserdata(RigidBody* handle);
VELTRIM_API void PivotSetUserdata(Pivot* handle, void* data);
VELTRIM_API void* PivotGetUserdata(Pivot* handle);
VELTRIM_API void PostFXSetUserdata(PostFX* handle, void* data);
VELTRIM_API void* PostFXGetUserdata(PostFX* handle);
VELTRIM_API void ShaderSetUserdata(Shader* handle, void* data);
VELTRIM_API void* ShaderGetUserdata(Shader* handle);
VELTRIM_API void ShadowObjectSetUserdata(ShadowObject* handle, void* data);
VELTRIM_API void* ShadowObjectGetUserdata(ShadowObject* handle);
VELTRIM_API void SpriteSetUserdata(Sprite* handle, void* data);
VELTRIM_API void* SpriteGetUserdata(Sprite* handle);
VELTRIM_API void StencilSetUserdata(Stencil* handle, void* data);
VELTRIM_API void* StencilGetUserdata(Stencil* handle);
VELTRIM_API void SurfaceSetUserdata(Surface* handle, void* data);
VELTRIM_API void* SurfaceGetUserdata(Surface* handle);
VELTRIM_API void TerrainSetUserdata(Terrain* handle, void* data);
VELTRIM_API void* TerrainGetUserdata(Terrain* handle);
VELTRIM_API void TextureSetUserdata(Texture* handle, void* data);
VELTRIM_API void* TextureGetUserdata(Texture* handle);
VELTRIM_API void VoxelSpriteSetUserdata(VoxelSprite* handle, void* data);
VELTRIM_API void* VoxelSpriteGetUserdata(VoxelSprite* handle);

#ifdef __cplusplus
}
#endif

#endif /* VELTRIM_H */
