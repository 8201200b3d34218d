/* Veltrim: a real-time 3D engine behind flat C commands. This header is also the manual.
 *
 * The host opens a window, makes an OpenGL compatibility context current and calls Graphics3D. For each
 * frame it then calls UpdateWorld and RenderWorld, and swaps the buffers itself.
 *
 * Coordinates. x points right, y up and z forward, into the screen: a left-handed frame. Only matrices (16
 * floats, column-major) are in OpenGL's frame, where z is negated.
 *
 * Angles are degrees. Positive pitch turns the forward axis up, positive yaw turns it left (toward -x),
 * and positive roll turns the x axis up.
 *
 * Colours, alpha and shininess run from 0 to 1, and are not clamped.
 *
 * Flags are ints, and any value but 0 is on. `global` selects world space in place of the parent's space;
 * `recursive` applies a setting to all descendants as well.
 *
 * Handles are pointers to the engine's own objects, valid until the object is freed. They are NOT
 * validated: a freed handle, a null one or one of the wrong kind is undefined behaviour. Every kind of
 * entity may be passed where an Entity is wanted. A `parent` may always be null, which means the top
 * level, and these sixteen commands accept a null first argument: MeshColor, MeshRed, MeshGreen, MeshBlue,
 * MeshAlpha, TurnEntity, UpdateNormals, MeshUpdateNormals, TerrainUpdateNormals, GeosphereUpdateNormals,
 * UpdateTexCoords, ShadeEntity, ParticleColor, ParticleTrail and ParticleVector do nothing, and UseStencil
 * switches stencilling off.
 *
 * Strings are NUL-terminated 8-bit text and never null. Arguments are copied. A returned string belongs to
 * the library and lasts until that text is replaced or its object is freed.
 *
 * Failure shows in the result alone, as null or 0; a file that cannot be opened also prints a line to
 * standard output. A command that creates, copies or loads returns null when memory runs out. No exception
 * reaches the host.
 *
 * Threads. There is one world and there are no locks: call every command from the thread on which the GL
 * context is current. Callbacks run on that thread, inside the command that calls them.
 *
 * Sharing the context. The host may draw with OpenGL between commands and in the frame callbacks. Veltrim
 * forgets what it knew of the GL state each time, and leaves none of its texture units, texture-coordinate
 * arrays or buffer objects switched on or bound. It does not restore the host's state: RenderWorld returns
 * with the last camera's viewport, scissor box, matrices, lights and fog; with lighting, culling, the depth
 * test and depth writes on; and with blending and colour material off, colour material set to follow ambient
 * and diffuse. In turn the host must undo what Veltrim does not set for every frame, such as its own
 * framebuffer, a colour mask or another depth function. Nothing calls OpenGL while the library loads or
 * unloads. */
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

/* Sets up the current GL context; call it before anything is created or drawn. Until it has run with a
 * context current, the commands that draw do nothing: RenderWorld, UseStencil, and CameraToTex and
 * DepthBufferToTex with a camera. The size, in pixels, is the viewport of cameras made afterwards (640 x 480
 * until then). Each call also adds the default texture filter, which gives every texture the flags 1 and 8.
 * It may be called again, after a resize for instance. */
VELTRIM_API void Graphics3D(int width, int height);

/* Switches multisampling, which shows only in a context that has sample buffers. */
VELTRIM_API void AntiAlias(int enable);

/* Draws front faces as outlines. Back faces, where they are drawn at all, stay filled. */
VELTRIM_API void Wireframe(int enable);

/* The light that reaches every surface from all sides; 0.5, 0.5, 0.5 at first. */
VELTRIM_API void AmbientLight(float red, float green, float blue);

/* With `entities`, frees every entity in the tree and forgets the collision rules. Meshes that were taken
 * out of the tree (stencil meshes, octree blocks) remain the host's to free. With `textures`, frees every
 * texture loaded from a file; those from CreateTexture stay. Brushes, actions, constraints, rigid bodies,
 * shadows, post effects, shaders, texture filters and callbacks stay too. */
VELTRIM_API void ClearWorld(int entities, int textures);

/* One step of the simulation: particle emitters, actions, animation, constraints, rigid bodies, then
 * collisions. `anim_speed` scales the animation step (1 is normal); actions take one step whatever it is. */
VELTRIM_API void UpdateWorld(float anim_speed);

/* Draws the view of every camera that is not hidden, highest EntityOrder first, then shadows, then post
 * effects. It needs no UpdateWorld before it. Before Graphics3D it does nothing, and calls no callback. */
VELTRIM_API void RenderWorld(void);

/* Functions called with `data` at the start and at the end of UpdateWorld and of RenderWorld. Each
 * replaces the one before it; null removes it. They must not create or free entities. Note the single l. */
VELTRIM_API void PreUpdateCalback(void (*callback)(void*), void* data);
VELTRIM_API void PostUpdateCalback(void (*callback)(void*), void* data);
VELTRIM_API void PreRenderCalback(void (*callback)(void*), void* data);
VELTRIM_API void PostRenderCalback(void (*callback)(void*), void* data);

/* ==== Entity tree ==== */

/* An entity that is never drawn: a place in the tree to group, carry or aim at others. Like every new
 * entity it starts at its parent's origin, and belongs to its parent. */
VELTRIM_API Pivot* CreatePivot(Entity* parent);

/* A new entity of the same kind under `parent`, with copies of all descendants. It takes the local
 * transform, name, order, and collision and pick settings; it is not hidden, and its user data is null.
 * Its world matrix is the parent's times the source's until it or an ancestor is next moved. Null for a
 * light when there are eight already. */
VELTRIM_API Entity* CopyEntity(Entity* ent, Entity* parent);

/* Frees the entity and all its descendants. The root pivot cannot be freed. */
VELTRIM_API void FreeEntity(Entity* ent);

/* Null for a top-level entity, except that a pivot, blob or emitter made without a parent answers the root
 * pivot: a built-in entity whose children are all the top-level entities. */
VELTRIM_API Entity* GetParentEntity(Entity* ent);

/* Direct children, in the order they were attached. `index` counts from 1; out of range gives null. */
VELTRIM_API int CountChildren(Entity* ent);
VELTRIM_API Entity* GetChild(Entity* ent, int index);

/* The first descendant of exactly that name, or null. A child's whole subtree is searched before the next
 * child. */
VELTRIM_API Entity* FindChild(Entity* ent, const char* name);

/* An entity's name is empty at first, and need not be unique. */
VELTRIM_API void NameEntity(Entity* ent, const char* name);
VELTRIM_API const char* EntityName(Entity* ent);

/* "Pivot", "Camera", "Light", "Mesh", "Bone", "Sprite", "VoxelSprite", "Emitter", "Blob" or "Fluid". Empty
 * for terrains, geospheres, octrees and the root pivot. */
VELTRIM_API const char* EntityClass(Entity* ent);

/* Hiding an entity hides its descendants too, and a hidden camera draws nothing. A light goes out only
 * when it is hidden itself. EntityHidden is 1 when the entity or any ancestor is hidden. */
VELTRIM_API void HideEntity(Entity* ent);
VELTRIM_API void ShowEntity(Entity* ent);
VELTRIM_API int EntityHidden(Entity* ent);

/* Makes the entity the last child of `parent`. With `global` it keeps its position, rotation and size in
 * the world; without, it keeps its local values. Does nothing for the root pivot, or when `parent` is the
 * entity itself or one of its descendants. */
VELTRIM_API void EntityParent(Entity* ent, Entity* parent, int global);

/* ==== Entity movement ==== */

/* An entity is scaled, then rotated, then positioned within its parent. Every command that changes one of
 * these moves all descendants at once. */

/* Sets the position. With `global` and a parent, it overwrites the TFormed results. */
VELTRIM_API void PositionEntity(Entity* ent, float x, float y, float z, int global);

/* Set and read the position as three floats: x, y, z. */
VELTRIM_API void PositionEntityVector(Entity* ent, const float* position, int global);
VELTRIM_API void EntityPositionVector(Entity* ent, float* position, int global);

/* Moves along the entity's own axes. The distance is in the parent's units: its own scale plays no part. */
VELTRIM_API void MoveEntity(Entity* ent, float x, float y, float z);

/* Moves along the parent's axes, or with `global` the world's, whichever way the entity faces. */
VELTRIM_API void TranslateEntity(Entity* ent, float x, float y, float z, int global);

/* Sets the rotation: yaw first, then pitch about the turned x axis, then roll about the forward axis. */
VELTRIM_API void RotateEntity(Entity* ent, float pitch, float yaw, float roll, int global);

/* Adds a rotation: pitch, then yaw, then roll, about the entity's own axes. With `global`, about its
 * parent's axes, which are the world's for a top-level entity. */
VELTRIM_API void TurnEntity(Entity* ent, float pitch, float yaw, float roll, int global);

/* Sets the scale; 1 is the natural size. With `global`, each factor is first divided by the ancestors'
 * combined scale on that axis, unless that is 0. */
VELTRIM_API void ScaleEntity(Entity* ent, float x, float y, float z, int global);

/* Turns the entity's forward axis toward the target's position. */
VELTRIM_API void PointEntity(Entity* ent, Entity* target, float roll);

/* Turns the entity the shortest way until its `axis` (1 x, 2 y, 3 z) points along a world direction. A
 * `rate` below 1 makes only that fraction of the turn. Exact when the parent is not rotated. Another axis
 * number, or a vector shorter than about 0.003, does nothing. Overwrites the TFormed results. */
VELTRIM_API void AlignToVector(Entity* ent, float x, float y, float z, int axis, float rate);

/* Set and read the local rotation and position as 16 floats in OpenGL's frame; the scale is no part of
 * them. Elements 3, 7, 11 and 15 are ignored when read, and all written as 1. */
VELTRIM_API void TransformEntity(Entity* ent, const float* matrix);
VELTRIM_API void EntityTransform(Entity* ent, float* matrix);

/* The live world matrix, scale included: 16 floats in OpenGL's frame, valid as long as the entity. */
VELTRIM_API float* EntityMatrix(Entity* ent);

/* ==== Entity queries ==== */

/* The position in the parent's space, or with `global` in the world. */
VELTRIM_API float EntityX(Entity* ent, int global);
VELTRIM_API float EntityY(Entity* ent, int global);
VELTRIM_API float EntityZ(Entity* ent, int global);

/* The angles that RotateEntity would take: pitch in -90..90, yaw and roll in -180..180. */
VELTRIM_API float EntityPitch(Entity* ent, int global);
VELTRIM_API float EntityYaw(Entity* ent, int global);
VELTRIM_API float EntityRoll(Entity* ent, int global);

/* The scale; with `global`, multiplied by each ancestor's scale on the same axis. */
VELTRIM_API float EntityScaleX(Entity* ent, int global);
VELTRIM_API float EntityScaleY(Entity* ent, int global);
VELTRIM_API float EntityScaleZ(Entity* ent, int global);

/* The distance between the two world positions. */
VELTRIM_API float EntityDistance(Entity* ent, Entity* other);

/* What to add to the entity's world pitch or yaw to face the target. The yaw is not wrapped, so it lies in
 * -360..360. */
VELTRIM_API float DeltaPitch(Entity* ent, Entity* target);
VELTRIM_API float DeltaYaw(Entity* ent, Entity* target);

/* The pitch and yaw of an entity that faces along the vector. */
VELTRIM_API float VectorPitch(float x, float y, float z);
VELTRIM_API float VectorYaw(float x, float y, float z);

/* Convert from the space of `src` to the space of `dest`; null means the world. A vector ignores the
 * positions of both. A normal is a vector brought to length 1, or zero if it was zero. */
VELTRIM_API void TFormPoint(float x, float y, float z, Entity* src, Entity* dest);
VELTRIM_API void TFormVector(float x, float y, float z, Entity* src, Entity* dest);
VELTRIM_API void TFormNormal(float x, float y, float z, Entity* src, Entity* dest);

/* The result of the last conversion. Other commands convert too, so read it straight away. */
VELTRIM_API float TFormedX(void);
VELTRIM_API float TFormedY(void);
VELTRIM_API float TFormedZ(void);

/* ==== Entity appearance ==== */

/* Every entity has a brush of its own, which is combined with the brush of each surface it draws: colours
 * and alpha multiply, effects add up, and the entity's blend mode and texture layers win where it has any. */

/* Set the colour, white at first; EntityColor2 sets the alpha with it. */
VELTRIM_API void EntityColor(Entity* ent, float red, float green, float blue, int recursive);
VELTRIM_API void EntityColor2(Entity* ent, float red, float green, float blue, float alpha, int recursive);
VELTRIM_API void EntityRed(Entity* ent, float red, int recursive);
VELTRIM_API void EntityGreen(Entity* ent, float green, int recursive);
VELTRIM_API void EntityBlue(Entity* ent, float blue, int recursive);

/* 1 is opaque, below 1 is blended, and at 0 the entity is not drawn. */
VELTRIM_API void EntityAlpha(Entity* ent, float alpha, int recursive);

/* The strength of highlights; 0, the default, gives none. */
VELTRIM_API void EntityShininess(Entity* ent, float shininess, int recursive);

/* 0 or 1 alpha, 2 multiply, 3 add. On a mesh it also sets the blend mode of every surface. */
VELTRIM_API void EntityBlend(Entity* ent, int blend, int recursive);

/* A sum of: 1 full-bright, 2 vertex colours, 4 flat shading, 8 no fog, 16 back faces drawn too, 32 always
 * blended. */
VELTRIM_API void EntityFX(Entity* ent, int fx, int recursive);

/* Puts a texture into layer `index` (0..7); another index or a null texture does nothing. `frame` counts
 * from 0, is clamped, and matters for textures of three frames or more. The texture is shared, not copied. */
VELTRIM_API void EntityTexture(Entity* ent, Texture* tex, int frame, int index, int recursive);

/* Copies all of the brush into the entity's own. Surfaces and children are left alone. */
VELTRIM_API void PaintEntity(Entity* ent, Brush* brush);

/* A new copy of the entity's brush, which the host frees with FreeBrush. */
VELTRIM_API Brush* GetEntityBrush(Entity* ent);

/* 0, the default, is drawn with the depth test. Other orders ignore depth: positive ones are drawn first,
 * as backdrops, and negative ones last, as overlays; higher before lower. Cameras too render from the
 * highest order to the lowest. */
VELTRIM_API void EntityOrder(Entity* ent, int order, int recursive);

/* ==== Cameras ==== */

/* A camera looks along its z axis. A new one fills the screen given to Graphics3D and clears it to black. */
VELTRIM_API Camera* CreateCamera(Entity* parent);

/* The rectangle drawn into, in pixels from the BOTTOM left of the window. Both sizes must be above 0. */
VELTRIM_API void CameraViewport(Camera* cam, int x, int y, int width, int height);

/* The colour that the viewport is cleared to, and whether colour and depth are cleared (both, at first). */
VELTRIM_API void CameraClsColor(Camera* cam, float red, float green, float blue);
VELTRIM_API void CameraClsMode(Camera* cam, int cls_color, int cls_zbuffer);

/* Only what lies between these distances is drawn; 1 and 1000 at first. Keep 0 < near < far. */
VELTRIM_API void CameraRange(Camera* cam, float near_range, float far_range);

/* The horizontal field of view is 2 atan(1 / zoom): 90 degrees at the default zoom of 1. Keep it above 0. */
VELTRIM_API void CameraZoom(Camera* cam, float zoom);

/* 1 perspective, the default. 2 orthographic, showing near_range / zoom units to either side. 0 no
 * projection: eye coordinates are drawn as they are, while culling and CameraProject keep the last
 * projection. */
VELTRIM_API void CameraProjMode(Camera* cam, int mode);

/* Linear fog, off at first. It starts at near_range and is complete at far_range (1 and 1000); its colour
 * is black until set. The cleared background is not fogged. */
VELTRIM_API void CameraFogMode(Camera* cam, int mode);
VELTRIM_API void CameraFogColor(Camera* cam, float red, float green, float blue);
VELTRIM_API void CameraFogRange(Camera* cam, float near_range, float far_range);

/* Projects a world point through the camera as it stood when it last rendered. ProjectedX and ProjectedY
 * then give pixels from the TOP left of the viewport, and ProjectedZ the depth: 0 at the near range, 1 at
 * the far one, and outside 0..1 for a point out of range or behind the camera. */
VELTRIM_API void CameraProject(Camera* cam, float x, float y, float z);
VELTRIM_API float ProjectedX(void);
VELTRIM_API float ProjectedY(void);
VELTRIM_API float ProjectedZ(void);

/* The live projection matrix: 16 floats, valid as long as the camera. */
VELTRIM_API float* CameraProjMatrix(Camera* cam);

/* Positive when the entity's bounding sphere is in the view that the camera last rendered, else 0. The
 * number is how far the sphere reaches beyond the near range, rounded down, so one that reaches less than
 * a unit counts as out of view. */
VELTRIM_API int EntityInView(Entity* ent, Camera* cam);

/* ==== Lights ==== */

/* A white light: 1 directional, shining along its z axis; 2 point; 3 spot, along its z axis. The negated
 * types cast no shadows. There can be eight lights, hidden ones included; a ninth gives null. */
VELTRIM_API Light* CreateLight(int light_type, Entity* parent);

/* Values above 1 brighten and negative ones darken. Highlights stay white. */
VELTRIM_API void LightColor(Light* light, float red, float green, float blue);

/* The strength of a point or spot light is range / distance; the range is 1000 at first. */
VELTRIM_API void LightRange(Light* light, float range);

/* The full opening angles of a spot light: 0 and 90 at first, 180 at most. Only the outer one has an
 * effect. */
VELTRIM_API void LightConeAngles(Light* light, float inner_angle, float outer_angle);

/* ==== Actions ==== */

/* An action changes an entity by one step at every UpdateWorld. `rate` is the size of a step and must be
 * above 0: a distance, or for angles, scales and colours the sum over the three components.
 *
 * An action with a goal ends when less than one step is left, and does not take that last part. The
 * library frees it in the following update, after which its handle is invalid. An endless action runs
 * until FreeAction. When its entity or target is freed, also by ClearWorld, an action with a goal ends at
 * the next update; an endless one stops, and its handle stays valid until FreeAction. */

/* Move along, or turn about, the entity's own axes by a total amount. */
VELTRIM_API Action* ActMoveBy(Entity* ent, float x, float y, float z, float rate);
VELTRIM_API Action* ActTurnBy(Entity* ent, float pitch, float yaw, float roll, float rate);

/* Endless: adds a world vector to the position. */
VELTRIM_API Action* ActVector(Entity* ent, float x, float y, float z);

/* Move to a world position, or turn to world angles. */
VELTRIM_API Action* ActMoveTo(Entity* ent, float x, float y, float z, float rate);
VELTRIM_API Action* ActTurnTo(Entity* ent, float pitch, float yaw, float roll, float rate);

/* Change the entity's own scale, alpha or colour until it reaches a goal. */
VELTRIM_API Action* ActScaleTo(Entity* ent, float x, float y, float z, float rate);
VELTRIM_API Action* ActFadeTo(Entity* ent, float alpha, float rate);
VELTRIM_API Action* ActTintTo(Entity* ent, float red, float green, float blue, float rate);

/* Endless: moves toward a point in the target's space, and turns the short way toward the target's
 * rotation, both at `rate`. */
VELTRIM_API Action* ActTrackByPoint(Entity* ent, Entity* target, float x, float y, float z, float rate);

/* Endless: faces the target, and moves forward or back until it is within `rate` of that distance. */
VELTRIM_API Action* ActTrackByDistance(Entity* ent, Entity* target, float distance, float rate);

/* Endless: gives the entity momentum by repeating its last movement times `rate`. 1 keeps the speed; less
 * is friction. */
VELTRIM_API Action* ActNewtonian(Entity* ent, float rate);

/* Holds `next` back until `action` is freed; it takes its first step in that same update. Several actions
 * may wait for one. Does nothing when `next` is `action`, is already waiting, or would close a loop. */
VELTRIM_API void AppendAction(Action* action, Action* next);

/* Stops the action at once. The next update frees it and starts the actions that wait for it; if it is
 * waiting itself, that happens when its turn comes. */
VELTRIM_API void FreeAction(Action* action);

/* ==== Meshes ==== */

/* A mesh is an entity made of surfaces. Its vertices are in its own space; the entity's position, rotation
 * and scale place them in the world. FreeEntity frees it with its surfaces. `parent` may be NULL. */

/* A mesh without surfaces, to be filled through CreateSurface. */
VELTRIM_API Mesh* CreateMesh(Entity* parent);
/* From -1 to 1 on every axis, with the whole texture on each face. */
VELTRIM_API Mesh* CreateCube(Entity* parent);
/* Round shapes of radius 1, from y = -1 to y = 1. `segments` is 3..100; any other count gives NULL.
 * A sphere has that many bands and twice as many slices, and from 91 on takes two surfaces. A cone's tip is
 * at the top. `solid` closes the ends with a second surface. */
VELTRIM_API Mesh* CreateSphere(int segments, Entity* parent);
VELTRIM_API Mesh* CreateCylinder(int segments, int solid, Entity* parent);
VELTRIM_API Mesh* CreateCone(int segments, int solid, Entity* parent);
/* Ground: a square of 100,000 units at y = 0, facing up, with the texture stretched once over all of it. */
VELTRIM_API Mesh* CreatePlane(Entity* parent);
/* A square from -1 to 1 in x and y, facing -z. */
VELTRIM_API Mesh* CreateQuad(Entity* parent);

/* A new mesh with this one's geometry and surface brushes, merged as by AddMesh. Unlike CopyEntity it takes
 * no transform, entity brush, name, children or animation. */
VELTRIM_API Mesh* CopyMesh(Mesh* mesh, Entity* parent);
/* A new mesh that shows the very same surfaces: an edit of one of them shows in both, and they last as long
 * as either mesh. It takes the name, entity brush, order, collision and pick settings, but not the transform.
 * An animated source is baked into one pose a frame, for both meshes; NULL if that would take over 128 MB. A
 * repeat counts -1 surfaces, and the commands below that reshape, paint, colour or copy a whole mesh find
 * nothing in it. */
VELTRIM_API Mesh* RepeatMesh(Mesh* mesh, Entity* parent);
/* Appends the geometry of `mesh` to `dest`, which may be the same mesh; entity transforms play no part. Each
 * surface joins one with an equal brush, or else starts a new one, as it also does rather than pass 65,536
 * vertices. Third texture coordinates, bone weights and shaders are left behind. */
VELTRIM_API void AddMesh(Mesh* mesh, Mesh* dest);

/* -1 for a repeat or an MD2 model, whose surfaces GetSurface still finds. */
VELTRIM_API int CountSurfaces(Mesh* mesh);
/* Counts from 1; NULL outside the list. */
VELTRIM_API Surface* GetSurface(Mesh* mesh, int index);
/* The size of the box around all vertices, before the entity's scale. -2e9 when there is no vertex. */
VELTRIM_API float MeshWidth(Mesh* mesh);
VELTRIM_API float MeshHeight(Mesh* mesh);
VELTRIM_API float MeshDepth(Mesh* mesh);
/* Fixes the radius of the sphere, around the middle of that box, by which cameras decide whether the mesh is
 * in view. For meshes that a shader or an animation moves out of their box. */
VELTRIM_API void MeshCullRadius(Mesh* mesh, float radius);

/* Stretches the vertices to fill the box whose lowest corner is (x, y, z). With `uniform` the mesh keeps its
 * proportions and is centred in the box. */
VELTRIM_API void FitMesh(Mesh* mesh, float x, float y, float z, float width, float height, float depth,
                         int uniform);
/* These move the vertices in the mesh's own space, and add up when repeated. Normals turn with RotateMesh
 * and stay as they are under ScaleMesh. */
VELTRIM_API void PositionMesh(Mesh* mesh, float x, float y, float z);
VELTRIM_API void RotateMesh(Mesh* mesh, float pitch, float yaw, float roll);
VELTRIM_API void ScaleMesh(Mesh* mesh, float x, float y, float z);
/* Turns the mesh inside out: every triangle and normal faces the other way. */
VELTRIM_API void FlipMesh(Mesh* mesh);

/* PaintSurface for every surface. */
VELTRIM_API void PaintMesh(Mesh* mesh, Brush* brush);
/* Set the colour of every vertex, 0..1, which shows under effect 2 (BrushFX). `mesh` may be NULL. */
VELTRIM_API void MeshColor(Mesh* mesh, float red, float green, float blue, float alpha);
VELTRIM_API void MeshRed(Mesh* mesh, float red);
VELTRIM_API void MeshGreen(Mesh* mesh, float green);
VELTRIM_API void MeshBlue(Mesh* mesh, float blue);
VELTRIM_API void MeshAlpha(Mesh* mesh, float alpha);
/* Gives each vertex the mean direction of the triangles of its surface that meet at its position, so seams
 * and hard edges alike become smooth; a vertex that none uses gets (0, 0, 0). UpdateNormals also takes a
 * terrain or a geosphere. Both ignore NULL and other entities. */
VELTRIM_API void UpdateNormals(Entity* ent);
VELTRIM_API void MeshUpdateNormals(Mesh* mesh);

/* ==== Surfaces ==== */

/* A surface is a list of vertices, triangles between them, and one brush. It belongs to its mesh. Vertices
 * and triangles count from 0, and the commands that read or set one do not check its number. */

/* Appends an empty surface with a copy of `brush`, or a plain white brush for NULL. */
VELTRIM_API Surface* CreateSurface(Mesh* mesh, Brush* brush);
/* Returns the number of the new vertex, which is white and has no normal yet. (u, v) goes into texture
 * coordinate set 0, where (0, 0) is the image's top left and (1, 1) its bottom right; `w` is not used. */
VELTRIM_API int AddVertex(Surface* surf, float x, float y, float z, float u, float v, float w);
/* The front is the side from which the corners run clockwise. Vertex numbers keep their low 16 bits, and a
 * triangle that names a missing vertex is passed over. Returns the new count of triangles. */
VELTRIM_API int AddTriangle(Surface* surf, int vert0, int vert1, int vert2);
/* Removes all vertices, all triangles or both; each flag acts only when it is exactly 1. */
VELTRIM_API void ClearSurface(Surface* surf, int vertices, int triangles);
VELTRIM_API int CountVertices(Surface* surf);
VELTRIM_API int CountTriangles(Surface* surf);
/* The vertex at corner 0, 1 or 2, in the order given to AddTriangle. */
VELTRIM_API int TriangleVertex(Surface* surf, int triangle, int corner);

/* Positions and normals are in the mesh's space; colours are 0..1 and show under effect 2 (BrushFX). */
VELTRIM_API void VertexCoords(Surface* surf, int vid, float x, float y, float z);
VELTRIM_API void VertexNormal(Surface* surf, int vid, float nx, float ny, float nz);
VELTRIM_API void VertexColor(Surface* surf, int vid, float red, float green, float blue, float alpha);
/* Sets 0 and 1 hold (u, v). Any other `coord_set` means set 1 with its third coordinate, `w`. */
VELTRIM_API void VertexTexCoords(Surface* surf, int vid, float u, float v, float w, int coord_set);

/* Read back what the commands above stored. VertexW is 0 for sets 0 and 1. */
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

/* Fills set 1 with each vertex's place in the surface's box, 0..1 along x, y and z (0 along a flat axis):
 * the coordinates that a 3D material needs. `surf` may be NULL. */
VELTRIM_API void UpdateTexCoords(Surface* surf);
/* Copies the brush's values and layers into the surface; later changes to the brush do not reach it. */
VELTRIM_API void PaintSurface(Surface* surf, Brush* brush);
/* A copy of the surface's brush, which the host frees with FreeBrush. */
VELTRIM_API Brush* GetSurfaceBrush(Surface* surf);

/* ==== Brushes ==== */

/* A brush is an appearance: colour, alpha, shininess, blend mode, effects and eight texture layers. A surface
 * is drawn with its own brush and its entity's together: colours and alphas multiply, effects add up, and the
 * entity's blend mode (unless 0) and its layers (unless empty) replace the surface's. */

/* The host owns the result until FreeBrush; ClearWorld leaves it. Colours are 0..1. */
VELTRIM_API Brush* CreateBrush(float red, float green, float blue);
/* A white brush with LoadTexture(file, flags) in layer 0. The scales say how often the image repeats, the
 * inverse of ScaleTexture, and are set on the texture, so for everything that uses it. */
VELTRIM_API Brush* LoadBrush(const char* file, int flags, float u_scale, float v_scale);
/* Its textures, and whatever was painted with it, stay as they are. */
VELTRIM_API void FreeBrush(Brush* brush);
VELTRIM_API void BrushColor(Brush* brush, float red, float green, float blue);
/* 0 (invisible) to 1 (opaque). Below 1 the surface is blended: it hides nothing that is drawn later, and its
 * mesh is drawn after the opaque ones, farthest first. The later surfaces of that mesh are blended too. */
VELTRIM_API void BrushAlpha(Brush* brush, float alpha);
/* The strength of highlights, 0..1. A surface's value is multiplied by its entity's or, where that is 0, by
 * itself; a surface with 0 takes the entity's. */
VELTRIM_API void BrushShininess(Brush* brush, float shininess);
/* How the surface meets what is behind it: 0 or 1 by its alpha, 2 multiply, 3 add. */
VELTRIM_API void BrushBlend(Brush* brush, int blend);
/* A sum of effects:
 *    1  full-bright: unlit, in its own colour      8  no fog
 *    2  vertex colours in place of the brush's    16  back faces are drawn too
 *    4  flat shading                              32  always blended, as vertex alphas need */
VELTRIM_API void BrushFX(Brush* brush, int fx);
/* Puts a texture into layer `index`, 0..7; another index or a NULL texture does nothing. `frame` counts from
 * 0 and is clamped to the frames that LoadAnimTexture cut. The brush does not own the texture. */
VELTRIM_API void BrushTexture(Brush* brush, Texture* tex, int frame, int index);
/* NULL for an empty layer, a freed texture or an index outside 0..7. */
VELTRIM_API Texture* GetBrushTexture(Brush* brush, int index);

/* ==== Textures ==== */

/* A texture's `flags` are a sum of:
 *    1  colour (always so)                             16  clamp u in place of repeating
 *    2  alpha: in layer 0 it makes a surface blended   32  clamp v
 *    4  masked: in the topmost layer it cuts away      64  sphere map
 *       what has less than half alpha                 128  cube map
 *    8  mipmapped */

/* Reads a PNG, JPEG, BMP, TGA or GIF image, looked for under its name and then beside the model file loaded
 * last. The same path with the same flags gives the same texture again, so a change or a FreeTexture reaches
 * all who loaded it. An image that cannot be read gives an empty texture, of size 0, which draws as none.
 * A cube map's image is a row of six square faces, each upside down: the views toward -x, +z, +x, -z, -y
 * and +y. */
VELTRIM_API Texture* LoadTexture(const char* file, int flags);
/* Cuts the image into frames, row by row from the top left; `first_frame` is not used. With a `frame_count`
 * below 3, or frames that do not fit, the whole image is the only frame. A file that is already loaded with
 * these flags is returned as it was cut then. */
VELTRIM_API Texture* LoadAnimTexture(const char* file, int flags, int frame_width, int frame_height,
                                     int first_frame, int frame_count);
/* A texture without an image, for BufferToTex, CameraToTex and their kin to fill. ClearWorld leaves it. */
VELTRIM_API Texture* CreateTexture(int width, int height, int flags);
/* Every layer that held the texture becomes empty. */
VELTRIM_API void FreeTexture(Texture* tex);

/* From now on, adds `flags` to each new texture whose path contains `match_text`, in the same case. An empty
 * text matches all; Graphics3D adds such a filter with flags 1 + 8, which ClearTextureFilters removes too. */
VELTRIM_API void TextureFilter(const char* match_text, int flags);
VELTRIM_API void ClearTextureFilters(void);

/* The path at which the image was found, or "". Valid until the texture is freed. */
VELTRIM_API const char* TextureName(Texture* tex);
/* In pixels, of one frame or one cube face. */
VELTRIM_API int TextureWidth(Texture* tex);
VELTRIM_API int TextureHeight(Texture* tex);

/* How the layer meets the lit colour and the layers below: 0 replace, 1 lay over by its alpha, 2 multiply
 * (the default), 3 add, 4 dot product, 5 multiply and double. */
VELTRIM_API void TextureBlend(Texture* tex, int blend);
/* Which of the vertices' coordinate sets the texture follows: 0 (the default) or 1. */
VELTRIM_API void TextureCoords(Texture* tex, int coord_set);
/* Each replaces its earlier value. A scale of 2 shows the image twice as large, a position of (0.5, 0) moves
 * it right by half its width, and a positive angle turns it anticlockwise about its top left corner. */
VELTRIM_API void ScaleTexture(Texture* tex, float u_scale, float v_scale);
VELTRIM_API void PositionTexture(Texture* tex, float u, float v);
VELTRIM_API void RotateTexture(Texture* tex, float angle);
/* The face of a cube map that is filled next: 0 is the view toward -x, 1 +z, 2 +x, 3 -z. For BackBufferToTex
 * and CameraToTex 4 is up and 5 is down; for BufferToTex, as in an image file, 4 is down and 5 is up. */
VELTRIM_API void SetCubeFace(Texture* tex, int face);
/* A cube map is looked up along: 1 the reflected line of sight (the default), 2 the normal. */
VELTRIM_API void SetCubeMode(Texture* tex, int mode);

/* ==== Model files ==== */

/* The end of the name chooses the format, in capitals or not: ".3ds", ".md2", ".x" (text; LoadMesh only),
 * and B3D for any other. Images that a model names are also looked for beside it. The skins of an MD2 model
 * are not loaded, and its axes are kept, so most lie along z.
 *
 * A file is never trusted. Whatever its bytes, the result is a usable mesh, or NULL with nothing left behind.
 * Also refused are a file whose entities and surfaces would take more than 64 MB plus 32 times its size, and
 * a B3D file with nodes more than 100 deep or more than three million frames summed over its bones. A layer
 * stays empty once its file has named 4,096 images, or its image under 16 sets of flags or paths.
 *
 * A B3D surface holds the vertices of its list from the lowest that its triangles name to the highest. Where
 * that range passes 65,536, or is more than three for each triangle and would leave the load less than 4 MB
 * and 64 bytes for each byte of the file still to be read, the surface holds only the vertices that its
 * triangles name, going on in further surfaces as it needs. */

/* A 3DS or .x file gives one mesh without animation, its axes kept. Each object in it has a surface for the
 * faces without a material, if there are any, and then one for each material; a surface that would pass
 * 65,536 vertices goes on in another.
 *
 * 3DS: materials give the diffuse colour and two masked maps, whose scale, offset and rotation reach every
 * user of that texture. Normals are smooth. A file that is not as long as its first chunk says is refused.
 *
 * .x: materials give colour, alpha and one texture. Triangles and quads are read and larger faces left out.
 * The matrices of the frames are applied to the vertices; a frame named World gives neither its matrix nor
 * the meshes directly in it. Normal n belongs to vertex n. A mesh without normals gets smooth ones, as do
 * those before it. Frames more than 100 deep are refused. A file that does not begin with "xof 0302txt "
 * gives a cube, without a parent. */

/* The whole model as one static mesh: of B3D, the surfaces merged by brush; of MD2, the first frame. */
VELTRIM_API Mesh* LoadMesh(const char* file, Entity* parent);
/* With its hierarchy, names, bones and frames, all of which are sequence 0. A B3D file gives its first node;
 * nodes without geometry become empty meshes. The box of an MD2 model covers all its frames. */
VELTRIM_API Mesh* LoadAnimMesh(const char* file, Entity* parent);

/* ==== Bones and animation ==== */

/* A mesh is animated either by bones or by key frames of its whole shape. A pose is what is drawn and casts
 * shadows; normals, bounds, picks, collisions and the vertex commands stay with the shape at rest. Time is
 * counted in frames. A sequence is a range of them, and sequence 0 spans them all. A command that is given a
 * sequence that does not exist does nothing. */

/* Adds a bone to the mesh's skeleton, as a child of `parent`: usually the mesh or an earlier bone. Bones are
 * numbered from 1 as they are made, and keep their numbers in a copy of the mesh and when another is freed.
 * Only the surfaces that the mesh has at its first bone can be skinned. A bone made here leaves its vertices
 * at rest while it stands unturned at the mesh's origin. */
VELTRIM_API Bone* CreateBone(Mesh* mesh, Entity* parent);
/* Binds a vertex to up to four bones; the first bone number 0 ends the list. The weights should add up to 1.
 * A surface number out of range means the last. Does nothing if the vertex or a bone does not exist. */
VELTRIM_API void SkinMesh(Mesh* mesh, int surf_index, int vid, int bone1, float weight1, int bone2,
                          float weight2, int bone3, float weight3, int bone4, float weight4);
/* Plays a sequence from its start, `speed` frames for each UpdateWorld. Only `ent` plays, not its children.
 * Modes: 0 stop at the first frame, 1 loop, 2 to and fro, 3 once, 4 follow the bones as the host moves and
 * turns them. With `trans` above 1, `trans` - 1 updates first blend from the present pose. */
VELTRIM_API void Animate(Entity* ent, int mode, float speed, int seq, int trans);
/* 0 before the first Animate, in mode 0, and once mode 3 has ended; 1 after SetAnimTime. */
VELTRIM_API int Animating(Entity* ent);
/* The present sequence, its last frame minus its first, and the time since its start. That time is 0 during a
 * transition and in mode 0. */
VELTRIM_API int AnimSeq(Entity* ent);
VELTRIM_API int AnimLength(Entity* ent);
VELTRIM_API float AnimTime(Entity* ent);
/* Poses the mesh at once and holds it there. A time outside the sequence wraps around. */
VELTRIM_API void SetAnimTime(Entity* ent, float time, int seq);
/* Adds `length` frames for SetAnimKey to fill, as a sequence that starts at the last frame so far, and
 * returns its number. A mesh without animation gets key frames of its shape at 0 and `length`, as sequence 0.
 * Gives 0 for a negative length, a baked mesh, and any other kind of entity. */
VELTRIM_API int AddAnimSeq(Entity* ent, int length);
/* Returns the number of a new sequence, whose frames are counted from the start of `seq`; or 0. */
VELTRIM_API int ExtractAnimSeq(Entity* ent, int first_frame, int last_frame, int seq);
/* Appends the frames of a B3D file as a new sequence, matching bones by name, and returns its number. 0 if
 * the file cannot be read, if it or the mesh has no animation, or if the keys would take over 128 MB. */
VELTRIM_API int LoadAnimSeq(Entity* ent, const char* file);
/* Records a key at a frame of sequence 0. With bones: the chosen parts of each bone's local transform, at a
 * frame that exists; scale is never played back. Give a sequence keys at both ends, since beyond them the
 * motion is extrapolated. With key frames: the first shape, under those parts of the mesh's own transform. */
VELTRIM_API void SetAnimKey(Entity* ent, float frame, int pos_key, int rot_key, int scale_key);

/* ==== Collisions ==== */

/* Makes entities of src_type collide with those of dest_type (1..99), or changes the rule for that pair.
 * UpdateWorld takes the rules in the order they were made. It sweeps each source, as an upright ellipsoid,
 * from where it stood at the last RenderWorld to where it is now, and leaves it 0.001 clear of what it
 * hits. Hidden entities neither move nor block, and nothing hits an entity with a scale of 0 on any axis.
 * A move that is stopped ten times returns to its start.
 *   method    1 the destination is a sphere (EntityRadius); 2 the fronts of its triangles, if it is a mesh
 *             or a terrain; 3 a box (EntityBox). An animated mesh is hit in its rest pose or first frame.
 *   response  1 stop; 2 slide; 3 slide no farther than the move went horizontally, so that gravity alone
 *             does not pull a mover down a slope. */
VELTRIM_API void Collisions(int src_type, int dest_type, int method, int response);

/* Forgets all rules. Entities keep their types. */
VELTRIM_API void ClearCollisions(void);

/* The type is 1..99, or 0 for none; the next sweep starts where the entity is now. A negative type stands
 * for the positive one and marks the entity, for good and without its descendants, as a moving
 * destination: such a mesh pushes the sources that it runs into, as a lift does. */
VELTRIM_API void EntityType(Entity* ent, int type, int recursive);
VELTRIM_API int GetEntityType(Entity* ent);

/* The horizontal and vertical radius of a source, in world units whatever its scale; 1 at first. A
 * radius_y of 0 means radius_x. As a destination, or when picked, the entity is a sphere of radius_x. */
VELTRIM_API void EntityRadius(Entity* ent, float radius_x, float radius_y);

/* The box for method and pick mode 3, by its lowest corner and its size; -1..1 at first. It moves and
 * turns with the entity but does not take its scale. */
VELTRIM_API void EntityBox(Entity* ent, float x, float y, float z, float width, float height, float depth);

/* Drops the entity's collisions and starts its next sweep where it is now. Call it after a teleport. */
VELTRIM_API void ResetEntity(Entity* ent);

/* The hits of a source in the last UpdateWorld. The commands below take an index from 1 to this count, and
 * give 0 or null for any other. */
VELTRIM_API int CountCollisions(Entity* ent);

/* The point of contact in the world, and the normal there, which points towards the source. The normal of
 * a push by a moving destination carries that entity's scale. */
VELTRIM_API float CollisionX(Entity* ent, int index);
VELTRIM_API float CollisionY(Entity* ent, int index);
VELTRIM_API float CollisionZ(Entity* ent, int index);
VELTRIM_API float CollisionNX(Entity* ent, int index);
VELTRIM_API float CollisionNY(Entity* ent, int index);
VELTRIM_API float CollisionNZ(Entity* ent, int index);

/* How far along its sweep the source was, 0..1. Each slide is a sweep of its own. */
VELTRIM_API float CollisionTime(Entity* ent, int index);

/* What was hit; null once it has been freed. The surface is null unless a mesh's triangle was hit, and the
 * triangle is 0 for a sphere or a box. */
VELTRIM_API Entity* CollisionEntity(Entity* ent, int index);
VELTRIM_API Surface* CollisionSurface(Entity* ent, int index);
VELTRIM_API int CollisionTriangle(Entity* ent, int index);

/* An entity of that type which ent hit in the last UpdateWorld or, failing that, which hit ent; else null. */
VELTRIM_API Entity* EntityCollided(Entity* ent, int type);

/* 1 when triangles of the two meshes cross or touch in the world. One wholly inside the other gives 0. */
VELTRIM_API int MeshesIntersect(Mesh* mesh, Mesh* other);

/* ==== Picking ==== */

/* What picks see of the entity: 0 nothing, the default; 1 a sphere (EntityRadius); 2 the fronts of its
 * triangles; 3 a box (EntityBox). Hidden entities are never picked. */
VELTRIM_API void EntityPickMode(Entity* ent, int pick_mode);

/* Each pick returns the nearest entity on its way, or null. CameraPick goes from the near to the far range
 * through a pixel, counted from the BOTTOM left of the window, as the camera stood when it last rendered;
 * before its first render, as it was made: at the origin, looking along +z. */
VELTRIM_API Entity* CameraPick(Camera* cam, float x, float y);

/* From a world point along (dx, dy, dz), and no farther, with a sphere of the given radius; 0 for a ray. */
VELTRIM_API Entity* LinePick(float x, float y, float z, float dx, float dy, float dz, float radius);

/* Along the entity's z axis, for range times its scale. */
VELTRIM_API Entity* EntityPick(Entity* ent, float range);

/* 1 when a ray between the two positions meets nothing pickable before dest. It leaves the results of the
 * last pick alone. */
VELTRIM_API int EntityVisible(Entity* src, Entity* dest);

/* The last pick: the entity, the point of contact and the normal in the world, how far along the pick it
 * lay (0..1), and for a mesh's triangle the surface and the triangle's number in it. A miss sets the
 * entity to null and the time to 1, and leaves the rest. Entity and surface are null once the entity is
 * freed. */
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

/* A new top-level mesh made from two closed, outward-facing meshes as they stand in the world; neither is
 * changed. Its vertices are in world coordinates, and the host frees it with FreeEntity.
 *   method    0 mesh_a minus mesh_b, 1 their union, 2 their intersection.
 * The result has the surface brushes of both and texture coordinate set 0, but no entity brush and no vertex
 * colours. Each triangle has three vertices of its own with a flat normal; UpdateNormals smooths them. A
 * surface that fills up goes on in a further one.
 *
 * Triangles and pieces thinner than 0.01 world units are left out, so scale small or finely divided meshes up
 * first and the result down again. Far from the origin a piece that a cut made is also left out when it is
 * flatter than two float steps there (1/8 at a distance of a million), which rounding makes unreliable. Faces
 * closer than 0.001, or than four float steps at their coordinates (1/4 at a million), count as lying in one
 * plane. Where faces of both lie in one plane and face the same way, only a union keeps them: let a cutter
 * stick out. The call is meant for loading or editing time. Its work is limited in proportion to the meshes'
 * size, so meshes that cross each other nearly everywhere get a rough result. */
VELTRIM_API Mesh* MeshCSG(Mesh* mesh_a, Mesh* mesh_b, int method);

/* ==== Constraints and rigid bodies ==== */

/* Both kinds act in each UpdateWorld in the order of their creation, constraints first. They write only world
 * matrices: read the result with the global forms of EntityX, EntityY and EntityZ or with EntityMatrix. It
 * lasts until the entity or an ancestor is next moved, turned or scaled. They do nothing once one of their
 * entities is freed, and stay valid, also through ClearWorld, until the host frees them. */

/* Moves both entities by the same amount towards being `length` world units apart. One update all but
 * removes a small error, and part of a large one. Their children stay where they are. Entities in the very
 * same place are not moved. */
VELTRIM_API Constraint* CreateConstraint(Entity* ent1, Entity* ent2, float length);
VELTRIM_API void FreeConstraint(Constraint* constraint);

/* Puts body, with its children, at p1, and makes its x, y and z axes reach from there to p2, p3 and p4: the
 * three distances become its scale. The points are usually pivots held together by constraints. */
VELTRIM_API RigidBody* CreateRigidBody(Entity* body, Entity* p1, Entity* p2, Entity* p3, Entity* p4);
VELTRIM_API void FreeRigidBody(RigidBody* body);

/* ==== Shaders and 3D materials ==== */

/* Each builds a GLSL program from files or from source text; the VGF forms add a geometry stage. `name` is
 * only a label. A stage that is missing, is shorter than 13 bytes or does not compile is left out, and a
 * program that does not link is never bound. Neither prints anything: ask GL, through GetShaderProgram. A
 * shader sees the engine's matrices, lights, material and fog in GLSL's built-in variables, and
 * gl_MultiTexCoordN for each unit N that has a texture. Shaders are never freed. */
VELTRIM_API Shader* LoadShader(const char* name, const char* vertex_file, const char* fragment_file);
VELTRIM_API Shader* CreateShader(const char* name, const char* vertex_source, const char* fragment_source);
VELTRIM_API Shader* LoadShaderVGF(const char* name, const char* vertex_file, const char* geometry_file,
                                  const char* fragment_file);
VELTRIM_API Shader* CreateShaderVGF(const char* name, const char* vertex_source, const char* geometry_source,
                                    const char* fragment_source);

/* Null takes the shader away. ShadeMesh reaches the surfaces that CountSurfaces counts. ShadeEntity takes a
 * mesh or any kind of terrain, and passes over other entities. */
VELTRIM_API void ShadeSurface(Surface* surf, Shader* shader);
VELTRIM_API void ShadeMesh(Mesh* mesh, Shader* shader);
VELTRIM_API void ShadeEntity(Entity* ent, Shader* shader);
/* The shader of surfaces and terrains made from now on. Once it has drawn or been given a value, its program
 * also draws whatever has no shader, and stays bound between commands. Null ends both. A geometry stage
 * for triangles makes GL refuse the points of sprites in render mode 3 and the quads of voxel sprites. */
VELTRIM_API void AmbientShader(Shader* shader);
/* The GL name of the program; 0 when GL gave none, and then nothing can be done with the shader. */
VELTRIM_API int GetShaderProgram(Shader* shader);

/* Each call fills the next of 255 slots: the texture is bound to `unit`, and the sampler `name` is set to
 * it. Slot N takes the place of brush layer N, and the other layers are bound to the units of their own
 * numbers. A null texture leaves the slot to its layer; where there are no more layers it ends the slots.
 * With `is_3d`, as for a material, the unit gets coordinate set 1 with three components (see
 * UpdateTexCoords). A freed texture is passed over. With a texture, even for a unit that GL lacks, the call
 * counts as a value given to the ambient shader (see AmbientShader). */
VELTRIM_API void ShaderTexture(Shader* shader, Texture* tex, const char* name, int unit, int is_3d);
VELTRIM_API void ShaderMaterial(Shader* shader, Material* material, const char* name, int unit);
/* A 3D texture whose slices are the image's tiles, row by row from the top left; `first_tile` is not used.
 * Null when the image cannot be read or does not hold that many tiles. ClearWorld leaves it. */
VELTRIM_API Material* LoadMaterial(const char* file, int flags, int tile_width, int tile_height,
                                   int first_tile, int tile_count);

/* Each sets a uniform now; the float forms also set the constant value of a vertex attribute. They set
 * nothing for a name that the program does not use, or a uniform of another type. Of an array, the float
 * forms reach only the first element, as "name[0]". Each still counts as a value given to the ambient
 * shader (see AmbientShader), except a float form with a name that the program does not use. */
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

/* The same, but read through the pointers at every draw, so the memory must last while the shader is drawn
 * with. These and the other bindings below are applied in the order in which they were made. */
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

/* Feeds a vertex attribute from an array of `surf`, or with null of whatever is being drawn: 1 positions, 2
 * and 3 coordinate sets 0 and 1, 4 normals, 5 RGB, 6 RGBA. Vectors are in OpenGL's frame. A surface that is
 * freed, or has fewer vertices than the draw, feeds nothing. */
VELTRIM_API void UseSurface(Shader* shader, const char* name, Surface* surf, int kind);
/* Feeds a mat4 uniform with: 0 the model matrix, 1 the view, 2 the projection, 3 view times model. */
VELTRIM_API void UseMatrix(Shader* shader, const char* name, int mode);
/* Feeds a mat4 uniform with: 0 the entity's world matrix, 1 its inverse, which holds for an entity without
 * scale. Once the entity is freed, the uniform keeps its last value. */
VELTRIM_API void UseEntity(Shader* shader, const char* name, Entity* ent, int mode);
/* Called before and after each draw with the shader; either may be null. `turn_on` runs with the program
 * bound and the camera's view as the model-view matrix. It may set values, bind textures to units that the
 * engine does not fill, and change GL state for that draw, which `turn_off` should undo. Neither may create,
 * free, edit or render anything in the scene. */
VELTRIM_API void ShaderFunction(Shader* shader, void (*turn_on)(void), void (*turn_off)(void));

/* ==== Render to texture ==== */

/* These commands fill the whole texture, or the face chosen with SetCubeFace, and renew its mipmaps; `frame`
 * is not used. They do nothing for a 3D material, a face outside 0..5, or a cube map that is not square. A
 * buffer holds width x height pixels of four bytes, RGBA, the row at v = 0 first. TexToBuffer reads only a
 * 2D texture that holds colours, and otherwise leaves the buffer alone. */
VELTRIM_API void BufferToTex(Texture* tex, unsigned char* buffer, int frame);
VELTRIM_API void TexToBuffer(Texture* tex, unsigned char* buffer, int frame);
/* Copies the top left corner of the window. Here and below, the bottom row of the picture lands at v = 0, so
 * it is upside down against a loaded image; ScaleTexture with 1, -1 rights it. */
VELTRIM_API void BackBufferToTex(Texture* tex, int frame);
/* Renders the camera, hidden or not, with its shadows. Its own viewport applies, so set that to 0, 0 and the
 * texture's size. Nothing that shows the texture should be in view. */
VELTRIM_API void CameraToTex(Texture* tex, Camera* cam, int frame);
/* Makes a 2D texture hold depth, 0 near to 1 far: that of the camera's view, or with null that of the
 * window's top left corner. */
VELTRIM_API void DepthBufferToTex(Texture* tex, Camera* cam);

/* ==== Post effects ==== */

/* A chain of full-screen passes, numbered from 0, which RenderWorld runs after all cameras and shadows. It
 * renders the camera, hidden or not, into the targets of pass 0; hide the camera to save its ordinary pass.
 * Each pass then draws a quad into the targets of the next, and the last into the viewport that the camera
 * has now. An effect is never freed, but stops when its camera is. A pass or target number that does not
 * exist makes a command do nothing. */
VELTRIM_API PostFX* CreatePostFX(Camera* cam, int passes);
/* Gives a pass `count` colour targets, at most nine, and with `depth` a depth texture. `format` 16 or 32
 * means floats of that size, anything else bytes. They are `scale` times as large as the camera's viewport,
 * which pass 0 does not scale to fit. Call it before PostFXBuffer names them. */
VELTRIM_API void PostFXAddRenderTarget(PostFX* fx, int pass_no, int count, int depth, int format,
                                       float scale);
/* The vertex stage needs ftransform() and gl_MultiTexCoord0. Values given with SetFloat and SetInteger hold,
 * but the shader's bindings and ShaderTexture slots are not applied. */
VELTRIM_API void PostFXShader(PostFX* fx, int pass_no, Shader* shader);
/* One int uniform that is set for this pass, so that passes can share a shader. Call it after
 * PostFXShader. */
VELTRIM_API void PostFXShaderPass(PostFX* fx, int pass_no, const char* name, int value);
/* Each adds an input on a texture unit; a pass without inputs draws nothing. Colour targets count from 1,
 * and 0 is the depth texture, or the first colour target where there is none. A texture's frame is clamped;
 * it repeats, is magnified without smoothing, and serves the pass even after FreeTexture. */
VELTRIM_API void PostFXBuffer(PostFX* fx, int pass_no, int source_pass, int target, int unit);
VELTRIM_API void PostFXTexture(PostFX* fx, int pass_no, Texture* tex, int unit, int frame);
/* Called with the pass number after the pass has drawn, with its program, inputs and targets still bound.
 * Blending that it switches on holds for the passes that follow. It may not create or free anything. */
VELTRIM_API void PostFXFunction(PostFX* fx, int pass_no, void (*function)(int));

/* ==== Shadows ==== */

/* Makes a mesh cast shadows, each of which halves the brightness of what it falls on. They are counted in
 * the stencil buffer of the framebuffer that is drawn into: whichever is bound at RenderWorld, and the
 * engine's own for CameraToTex and post effects; one without a stencil buffer is left unshadowed. Every
 * shadow-casting light within its range casts one, from its position, even a directional light. The shadow
 * is that of the triangles which face away from the light. They are taken now from `shape`, or with null
 * from the caster, and follow that mesh's place and animation but no later edits. A static shadow is worked
 * out once, for the first light, and stays there. A hidden or freed caster casts nothing. */
VELTRIM_API ShadowObject* CreateShadow(Mesh* caster, int is_static, Mesh* shape);
/* Before or after its meshes, and also after ClearWorld. */
VELTRIM_API void FreeShadow(ShadowObject* shadow);
/* Has a static shadow worked out again at the next render. */
VELTRIM_API void ResetShadow(ShadowObject* shadow);

/* ==== Stencil masks ==== */

/* A mask in the shape of meshes, for mirrors and portals. The context needs a stencil buffer. Stencils are
 * never freed. */
VELTRIM_API Stencil* CreateStencil(void);
/* Takes the mesh out of the tree: cameras no longer draw it, and it is the host's to free, at any time.
 * Where its faces pass the depth test they change a count. Mode 1: front faces add one; -1: they subtract
 * one; 2: back faces subtract, then front faces add, which marks the scenery inside a closed mesh; -2: the
 * reverse. */
VELTRIM_API void StencilMesh(Stencil* stencil, Mesh* mesh, int mode);
/* The mask is open where the count is: 0 other than, 1 equal to, 2 at least, 3 at most `offset`. The
 * defaults are offset 1, function 1. */
VELTRIM_API void StencilMode(Stencil* stencil, int offset, int function);
/* Where the mask is open, UseStencil paints a colour (black at first, blended with an alpha below 1) and
 * sets the depth to far. Both are on at first. */
VELTRIM_API void StencilClsColor(Stencil* stencil, float red, float green, float blue);
VELTRIM_API void StencilClsMode(Stencil* stencil, int cls_color, int cls_zbuffer);
VELTRIM_API void StencilAlpha(Stencil* stencil, float alpha);
/* Builds the mask, in the view and against the depth that the last camera left; its meshes write depth too.
 * All drawing in the window then stays within it, until a call with null or a shadow pass. A camera's
 * clearing ignores the mask, so switch that off with CameraClsMode. Before Graphics3D it builds no mask. */
VELTRIM_API void UseStencil(Stencil* stencil);

/* ==== Terrains ==== */

/* A terrain is a grid of heights, normally 0..1. Point (x, z), each from 0 to the size, lies at
 * (x, 30 * height, -z) in the terrain's space; point (x, size) is the same as (x + 1, 0). Each camera, move
 * and pick gets triangles of its own, finer near it, so nothing has to be rebuilt after an edit. A texture
 * repeats once a cell until ScaleTexture stretches it. Sizes that are powers of two work best. */

/* All heights are 0, and there are no normals until TerrainUpdateNormals. A size below 1 gives an empty
 * entity; one above 32767, or too large for the memory, gives null. */
VELTRIM_API Terrain* CreateTerrain(int size, Entity* parent);

/* The size is the image's width; black is 0 and white 1. Point (x, z) is row x, column z, and rows that the
 * image lacks are 0. A file that cannot be read gives a flat terrain of size 128. */
VELTRIM_API Terrain* LoadTerrain(const char* file, Entity* parent);

/* One point's height. Outside the grid they do nothing and give 0. */
VELTRIM_API void ModifyTerrain(Terrain* terrain, int x, int z, float height);
VELTRIM_API float TerrainHeight(Terrain* terrain, int x, int z);

/* A point of the world, dropped onto the ground, in the terrain's own space. TerrainY interpolates between
 * the grid points around it; beyond the edge it gives the height at the edge. Every corner of the drawn,
 * swept and picked ground lies at the height it gives, also where a size that is no power of two puts the
 * corner between grid points. They overwrite TFormedX and its siblings. */
VELTRIM_API float TerrainX(Terrain* terrain, float x, float y, float z);
VELTRIM_API float TerrainY(Terrain* terrain, float x, float y, float z);
VELTRIM_API float TerrainZ(Terrain* terrain, float x, float y, float z);

/* Call it after editing heights, for the lighting to follow. */
VELTRIM_API void TerrainUpdateNormals(Terrain* terrain);

/* ==== Geospheres ==== */

/* A geosphere is a planet, drawn and hit like a terrain. Its heights, normally 0..1, are addressed as the
 * pixels of a map that is `size` wide and half as high, with the north pole (+y) along the top. The ground
 * lies size / 2 * (1 + 0.05 * height) from the centre. Texture coordinates run over size / 2 units around the
 * equator and from pole to pole, so ScaleTexture by that much wraps a map around it once. On sizes that are
 * powers of two every grid point near the eye is a corner of the ground; on others the corners lie up to two
 * grid points apart and stand at the bilinear height of the points around them, so every pixel still counts,
 * though detail finer than that is smoothed. */

/* All heights are 0, and there are no normals until GeosphereUpdateNormals. A size below 4 gives an empty
 * entity; one above 65535, or too large for the memory, gives null. */
VELTRIM_API Geosphere* CreateGeosphere(int size, Entity* parent);

/* The size is the image's width; black is 0 and white 1. The columns run from +x through +z. A file that
 * cannot be read gives a plain sphere of size 256. */
VELTRIM_API Geosphere* LoadGeosphere(const char* file, Entity* parent);

/* x is the column, 0..size - 1, and runs the other way round: from +x through -z. z is the row, 0..size / 2.
 * Where size is no multiple of 4, the map that edits reach ends at 4 * (size / 4) - 1 and 2 * (size / 4), in
 * integer division. Outside the map it does nothing. */
VELTRIM_API void ModifyGeosphere(Geosphere* geo, int x, int z, float height);

/* Replaces the 0.05: how far a height of 1 rises, as a fraction of the radius. */
VELTRIM_API void GeosphereHeight(Geosphere* geo, float height);

/* Mode 0 gives the normals of a plain sphere. Any other mode takes the present normals for slopes on the flat
 * map and turns them onto the sphere, which LoadGeosphere has already done once. */
VELTRIM_API void GeosphereUpdateNormals(Geosphere* geo, int mode);

/* ==== Octrees ==== */

/* An octree is a box around its origin, halved again and again where meshes are put into it. `level` counts
 * the halvings, and the point, in the octree's space, chooses the box; each box holds one mesh, the last
 * one given. A negative level or a point outside places nothing, and an ancestor of the octree is ignored.
 *
 * A box's mesh is drawn when the camera is farther from its centre than `near_range`, and the boxes inside it
 * are considered when the camera is nearer than `far_range`, which is 1000 for a box that was given nothing.
 * So a coarse mesh with both ranges at 50 gives way to finer ones from there inwards. Only meshes with a near
 * range of 0 are solid. A freed mesh is forgotten. */
VELTRIM_API OcTree* CreateOcTree(float half_width, float half_height, float half_depth, Entity* parent);

/* The mesh keeps its place in the world and becomes a hidden child of the octree. When a move or pick is
 * tested against the octree, the meshes near it count as shown until the next test or render: give them a
 * collision type or pick mode of their own, after the octree has got its. A copy of the octree has copies of
 * them as ordinary children. */
VELTRIM_API void OctreeMesh(OcTree* octree, Mesh* mesh, int level, float x, float y, float z,
                            float near_range, float far_range);

/* The mesh's -1..1 is stretched over the box, and a hit on it is a hit on the octree. One mesh may fill any
 * number of boxes, also in copies. It leaves the entity tree, so neither freeing the octree nor ClearWorld
 * frees it: use FreeEntity. */
VELTRIM_API void OctreeBlock(OcTree* octree, Mesh* mesh, int level, float x, float y, float z,
                             float near_range, float far_range);

/* ==== Sprites ==== */

/* A full-bright mesh of one quad, -1..1 in x and y, that turns to face each camera. Copies share its
 * surface, so editing the vertices of one changes them all. */
VELTRIM_API Sprite* CreateSprite(Entity* parent);

/* A sprite with a texture; `flags` are those of LoadTexture. Without flag 2 (alpha) or 4 (masked) it is
 * drawn additively. A missing image still gives a sprite. */
VELTRIM_API Sprite* LoadSprite(const char* file, int flags, Entity* parent);

/* The quad's own roll, anticlockwise, and its size. Both are absolute. */
VELTRIM_API void RotateSprite(Sprite* sprite, float angle);
VELTRIM_API void ScaleSprite(Sprite* sprite, float x_scale, float y_scale);

/* The point of the quad, in -1..1, that sits at the sprite's position and that it rolls about. */
VELTRIM_API void HandleSprite(Sprite* sprite, float handle_x, float handle_y);

/* 1 takes the camera's rotation and scale (the default); 2 is free, turned and scaled like any entity; 3
 * takes the camera's yaw and pitch; 4 takes its yaw alone and stays upright. In all but 2, ScaleEntity has no
 * effect, and the world matrix keeps the last camera's turn until the sprite is next moved. */
VELTRIM_API void SpriteViewMode(Sprite* sprite, int mode);

/* 1 draws the sprite as a mesh of its own (the default).
 * 2 draws all sprites of the same first texture, blend mode and order in one call. They are full-bright and
 *   blended, show the texture's first frame, and are not sorted among themselves. The batch is sorted among
 *   other blended things by the centre of its quads.
 * 3 batches them likewise, as points that can leave a trail. A point ignores the settings above. It is
 *   texture width x viewport height / 2 / distance pixels wide, up to the driver's limit; without a texture
 *   the width counts as 2. It is blended only by blend mode 2 or 3 or an alpha texture, and is then sorted by
 *   the centre of the points it draws. */
VELTRIM_API void SpriteRenderMode(Sprite* sprite, int mode);

/* ==== Particles ==== */

/* An emitter launches top-level copies of `particle`, which may be any entity and is usually hidden. They
 * start at its position and fly along its own z axis; its parents' rotations do not count, and a particle's
 * children do not follow it. Time is counted in calls of UpdateWorld.
 *
 * Emitting stops while the emitter itself is hidden, and once `particle` is freed. The emitter frees each
 * copy at the end of its life, and all of them when it is freed itself; the host may free one sooner. */
VELTRIM_API ParticleEmitter* CreateParticleEmitter(Entity* particle, Entity* parent);

/* The pause between two particles is 1 / rate updates, rounded down: 1 (the default) emits at every second
 * update and 0.5 at every third. A rate above 1, or of 0 or less, emits at every update. */
VELTRIM_API void EmitterRate(ParticleEmitter* emitter, float rate);

/* How many times a new particle moves. It is 0 at first, so nothing shows until this is set. */
VELTRIM_API void EmitterParticleLife(ParticleEmitter* emitter, int life);

/* The distance that a new particle covers in one update; 1 at first. */
VELTRIM_API void EmitterParticleSpeed(ParticleEmitter* emitter, float speed);

/* A world vector that each update adds to every particle's velocity, like gravity. */
VELTRIM_API void EmitterVector(ParticleEmitter* emitter, float x, float y, float z);

/* Each component of the launch velocity varies by up to half of this either way, drawn with rand(). */
VELTRIM_API void EmitterVariance(ParticleEmitter* emitter, float variance);

/* Called before each move of each particle with its remaining life, which counts down to 1; null for none. It
 * may change or free the particle, the emitter or any other entity, but must not call UpdateWorld. */
VELTRIM_API void EmitterParticleFunction(ParticleEmitter* emitter, void (*function)(Entity*, int));

/* The next three set up the trail of all sprites in render mode 3 that have the first texture, blend mode and
 * order which `sprite` has now. The settings last until ClearWorld. A trail ages at each camera's draw. */

/* How much a point's colour changes over the length of the trail, in -1..1; -1 for all four at first. */
VELTRIM_API void ParticleColor(Sprite* sprite, float red, float green, float blue, float alpha);

/* Each draw drops the oldest 1 / length of the points, rounded down. 1 (the default) or less is no trail. */
VELTRIM_API void ParticleTrail(Sprite* sprite, int length);

/* How far the trail drifts at each draw. Unlike everywhere else, positive z is toward the world's -z. */
VELTRIM_API void ParticleVector(Sprite* sprite, float x, float y, float z);

/* ==== Fluids ==== */

/* The surface on which a field, a number at every point of the world, equals a threshold; higher values are
 * inside. Each camera builds it anew at every render, from cubes about a twentieth as large as their
 * distance. It lies in world space wherever the entity is, is drawn with the entity's brush, and takes world
 * x and y as texture coordinates; blended, it is sorted by the centre of its surface. It has no triangles to
 * pick or collide with, and a copy is a plain mesh that shows nothing. */
VELTRIM_API Fluid* CreateFluid(void);

/* A fluid's field is at first the sum, over its blobs, of charge / squared distance from the blob's world
 * position: one blob is a ball of radius sqrt(charge / threshold). Hidden blobs count too, and a copy joins
 * the same fluid. Freeing the fluid leaves its blobs, which then do nothing. */
VELTRIM_API Blob* CreateBlob(Fluid* fluid, float charge, Entity* parent);

/* Takes the field from a function of world x, y and z; null goes back to the array or the blobs. RenderWorld
 * calls it tens of thousands of times. It must not render or free anything. */
VELTRIM_API void FluidFunction(Fluid* fluid, float (*function)(float, float, float));

/* Takes the field from array[i + width * (j + height * k)], which lies at (i, j, k) in the fluid's own space:
 * moving, turning or scaling the fluid places the grid. Values are interpolated between the samples, and 0
 * from one step outside them. The array stays the host's and is read at every render, so keep it alive. */
VELTRIM_API void FluidArray(Fluid* fluid, float* array, int width, int height, int depth);

/* 0.5 at first. */
VELTRIM_API void FluidThreshold(Fluid* fluid, float threshold);

/* ==== Voxel sprites ==== */

/* Shows 3D materials in the cube -1..1, as 2 * half_slices + 1 slices across whichever of its axes points
 * most nearly at the camera. half_slices is 1..8191; any other number shows nothing. Each sixteenth of the
 * camera's far range halves the slices. They are lit, take the entity's colour, alpha and blend mode, and are
 * drawn from -1 to 1 whichever end is nearer, so masked or additive materials look best. A copy is a plain
 * mesh, and no voxel sprite. */
VELTRIM_API VoxelSprite* CreateVoxelSprite(int half_slices, Entity* parent);

/* Adds a material from LoadMaterial as the next of up to eight layers; a ninth or null is ignored. A tile's
 * columns run along x, its rows from the top along y, and the tiles along z. TextureBlend applies, as do the
 * flags 4, masked, and 8, without which voxels have hard edges. */
VELTRIM_API void VoxelSpriteMaterial(VoxelSprite* vsprite, Material* material);

/* ==== User data ==== */

/* One pointer of the host's own on each object, which the library stores and never follows. It is null in
 * a new object and in a copy. The handle must be of the kind that the command names. Kinds that build on
 * another have both pointers, independently: sprites, fluids and voxel sprites also have a mesh's, and
 * geospheres and octrees a terrain's. */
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
