# Made by scripts/list-commands from include/veltrim.h and scripts/python_module.template: edit those, then
# run the script.
"""Veltrim's commands for Python, each with the argument and result types that include/veltrim.h gives it.

    import veltrim

    v = veltrim.load()  # or veltrim.load("path/to/libveltrim-64.so")
    ball = v.CreatePivot()
    v.PositionEntity(ball, 0, 5, 0)

The commands, their names and their order of arguments are those of the header, which is the manual; this
module adds none. help() of a command shows its declaration in the header and the comment above it.

- Numbers become the C type that the header gives, so an int may be passed where a float is wanted.
- A handle comes back as a Handle, which keeps the whole address and compares equal to another Handle of
  the same object. Null comes back as None, and None may be passed for null.
- A string may be passed as str, which is sent as UTF-8, or as bytes. A string result is a str. A file's name
  may also be any os.PathLike, such as a pathlib.Path; a str or a path is sent in the file system's encoding.
- A callback may be any Python function. The module keeps it alive until the same command is called again
  with the same other arguments, which replaces it.
- A pointer to floats, ints or bytes takes a ctypes array, such as (ctypes.c_float * 3)(). A pointer result
  (EntityMatrix, for one) is a ctypes pointer, to be indexed. User data is a plain int, or None.
- A run of trailing arguments may be left off where 0 or null is their usual value: `parent` (null, the top
  level), the flags `global` and `recursive` (0), `frame` and `coord_set` (0). `global` is `global_` here.
  Any other count of arguments raises a TypeError that names the command.

load() without a path first tries the library that this checkout builds, when this file still lies in its
checkout at examples/python. Then it asks the system's loader for the library by its name, which looks in
LD_LIBRARY_PATH, the folders of ldconfig's cache and the default ones, and then ctypes.util.find_library. When
all fail, its OSError lists what was tried.
"""

import ctypes.util
import inspect
import os
import struct
from ctypes import CDLL, CFUNCTYPE, POINTER, c_char_p, c_float, c_int, c_ubyte, c_void_p
from pathlib import Path

__all__ = ["FileName", "Handle", "Text", "load"]


class Handle(c_void_p):
    """One of the engine's objects. It compares and hashes by address."""

    def __eq__(self, other):
        return isinstance(other, Handle) and self.value == other.value

    def __hash__(self):
        return hash(self.value)

    def __repr__(self):
        return f"Handle(0x{self.value or 0:x})"


class Text(c_char_p):
    """A string argument, which may be a str."""

    @classmethod
    def from_param(cls, value):
        if isinstance(value, str):
            value = value.encode("utf-8", "surrogateescape")
        return c_char_p.from_param(value)


class FileName(c_char_p):
    """A file's name, which may be a str, bytes or an os.PathLike."""

    @classmethod
    def from_param(cls, value):
        return c_char_p.from_param(os.fsencode(value))


# Each command's name, result, parameters and declaration, after the comment that the header gives it and the
# commands below it, up to the next comment. A parameter is its ctype, its name and, if it may be left off, its
# value then.
COMMANDS = [
    # World
    """Sets up the current GL context; call it before anything is created or drawn. Until it has run with a
    context current, the commands that draw do nothing: RenderWorld, UseStencil, and CameraToTex and
    DepthBufferToTex with a camera. The size, in pixels, is the viewport of cameras made afterwards (640 x 480
    until then). Each call also adds the default texture filter, which gives every texture the flags 1 and 8.
    It may be called again, after a resize for instance.""",
    ("Graphics3D", None, [(c_int, "width"), (c_int, "height")], "void Graphics3D(int width, int height);"),
    """Switches multisampling, which shows only in a context that has sample buffers.""",
    ("AntiAlias", None, [(c_int, "enable")], "void AntiAlias(int enable);"),
    """Draws front faces as outlines. Back faces, where they are drawn at all, stay filled.""",
    ("Wireframe", None, [(c_int, "enable")], "void Wireframe(int enable);"),
    """The light that reaches every surface from all sides; 0.5, 0.5, 0.5 at first.""",
    ("AmbientLight", None, [(c_float, "red"), (c_float, "green"), (c_float, "blue")],
        "void AmbientLight(float red, float green, float blue);"),
    """With `entities`, frees every entity in the tree and forgets the collision rules. Meshes that were taken
    out of the tree (stencil meshes, octree blocks) remain the host's to free. With `textures`, frees every
    texture loaded from a file; those from CreateTexture stay. Brushes, actions, constraints, rigid bodies,
    shadows, post effects, shaders, texture filters and callbacks stay too.""",
    ("ClearWorld", None, [(c_int, "entities"), (c_int, "textures")],
        "void ClearWorld(int entities, int textures);"),
    """One step of the simulation: particle emitters, actions, animation, constraints, rigid bodies, then
    collisions. `anim_speed` scales the animation step (1 is normal); actions take one step whatever it is.""",
    ("UpdateWorld", None, [(c_float, "anim_speed")], "void UpdateWorld(float anim_speed);"),
    """Draws the view of every camera that is not hidden, highest EntityOrder first, then shadows, then post
    effects. It needs no UpdateWorld before it. Before Graphics3D it does nothing, and calls no callback.""",
    ("RenderWorld", None, [], "void RenderWorld(void);"),
    """Functions called with `data` at the start and at the end of UpdateWorld and of RenderWorld. Each
    replaces the one before it; null removes it. They must not create or free entities. Note the single l.""",
    ("PreUpdateCalback", None, [(CFUNCTYPE(None, c_void_p), "callback"), (c_void_p, "data")],
        "void PreUpdateCalback(void (*callback)(void*), void* data);"),
    ("PostUpdateCalback", None, [(CFUNCTYPE(None, c_void_p), "callback"), (c_void_p, "data")],
        "void PostUpdateCalback(void (*callback)(void*), void* data);"),
    ("PreRenderCalback", None, [(CFUNCTYPE(None, c_void_p), "callback"), (c_void_p, "data")],
        "void PreRenderCalback(void (*callback)(void*), void* data);"),
    ("PostRenderCalback", None, [(CFUNCTYPE(None, c_void_p), "callback"), (c_void_p, "data")],
        "void PostRenderCalback(void (*callback)(void*), void* data);"),
    # Entity tree
    """An entity that is never drawn: a place in the tree to group, carry or aim at others. Like every new
    entity it starts at its parent's origin, and belongs to its parent.""",
    ("CreatePivot", Handle, [(Handle, "parent", None)], "Pivot* CreatePivot(Entity* parent);"),
    """A new entity of the same kind under `parent`, with copies of all descendants. It takes the local
    transform, name, order, and collision and pick settings; it is not hidden, and its user data is null.
    Its world matrix is the parent's times the source's until it or an ancestor is next moved. Null for a
    light when there are eight already.""",
    ("CopyEntity", Handle, [(Handle, "ent"), (Handle, "parent", None)],
        "Entity* CopyEntity(Entity* ent, Entity* parent);"),
    """Frees the entity and all its descendants. The root pivot cannot be freed.""",
    ("FreeEntity", None, [(Handle, "ent")], "void FreeEntity(Entity* ent);"),
    """Null for a top-level entity, except that a pivot, blob or emitter made without a parent answers the root
    pivot: a built-in entity whose children are all the top-level entities.""",
    ("GetParentEntity", Handle, [(Handle, "ent")], "Entity* GetParentEntity(Entity* ent);"),
    """Direct children, in the order they were attached. `index` counts from 1; out of range gives null.""",
    ("CountChildren", c_int, [(Handle, "ent")], "int CountChildren(Entity* ent);"),
    ("GetChild", Handle, [(Handle, "ent"), (c_int, "index")], "Entity* GetChild(Entity* ent, int index);"),
    """The first descendant of exactly that name, or null. A child's whole subtree is searched before the next
    child.""",
    ("FindChild", Handle, [(Handle, "ent"), (Text, "name")], "Entity* FindChild(Entity* ent, const char* name);"),
    """An entity's name is empty at first, and need not be unique.""",
    ("NameEntity", None, [(Handle, "ent"), (Text, "name")], "void NameEntity(Entity* ent, const char* name);"),
    ("EntityName", Text, [(Handle, "ent")], "const char* EntityName(Entity* ent);"),
    """"Pivot", "Camera", "Light", "Mesh", "Bone", "Sprite", "VoxelSprite", "Emitter", "Blob" or "Fluid". Empty
    for terrains, geospheres, octrees and the root pivot.""",
    ("EntityClass", Text, [(Handle, "ent")], "const char* EntityClass(Entity* ent);"),
    """Hiding an entity hides its descendants too, and a hidden camera draws nothing. A light goes out only
    when it is hidden itself. EntityHidden is 1 when the entity or any ancestor is hidden.""",
    ("HideEntity", None, [(Handle, "ent")], "void HideEntity(Entity* ent);"),
    ("ShowEntity", None, [(Handle, "ent")], "void ShowEntity(Entity* ent);"),
    ("EntityHidden", c_int, [(Handle, "ent")], "int EntityHidden(Entity* ent);"),
    """Makes the entity the last child of `parent`. With `global` it keeps its position, rotation and size in
    the world; without, it keeps its local values. Does nothing for the root pivot, or when `parent` is the
    entity itself or one of its descendants.""",
    ("EntityParent", None, [(Handle, "ent"), (Handle, "parent", None), (c_int, "global_", 0)],
        "void EntityParent(Entity* ent, Entity* parent, int global);"),
    # Entity movement
    """Sets the position. With `global` and a parent, it overwrites the TFormed results.""",
    ("PositionEntity", None, [(Handle, "ent"), (c_float, "x"), (c_float, "y"), (c_float, "z"),
        (c_int, "global_", 0)], "void PositionEntity(Entity* ent, float x, float y, float z, int global);"),
    """Set and read the position as three floats: x, y, z.""",
    ("PositionEntityVector", None, [(Handle, "ent"), (POINTER(c_float), "position"), (c_int, "global_", 0)],
        "void PositionEntityVector(Entity* ent, const float* position, int global);"),
    ("EntityPositionVector", None, [(Handle, "ent"), (POINTER(c_float), "position"), (c_int, "global_", 0)],
        "void EntityPositionVector(Entity* ent, float* position, int global);"),
    """Moves along the entity's own axes. The distance is in the parent's units: its own scale plays no part.""",
    ("MoveEntity", None, [(Handle, "ent"), (c_float, "x"), (c_float, "y"), (c_float, "z")],
        "void MoveEntity(Entity* ent, float x, float y, float z);"),
    """Moves along the parent's axes, or with `global` the world's, whichever way the entity faces.""",
    ("TranslateEntity", None, [(Handle, "ent"), (c_float, "x"), (c_float, "y"), (c_float, "z"),
        (c_int, "global_", 0)], "void TranslateEntity(Entity* ent, float x, float y, float z, int global);"),
    """Sets the rotation: yaw first, then pitch about the turned x axis, then roll about the forward axis.""",
    ("RotateEntity", None, [(Handle, "ent"), (c_float, "pitch"), (c_float, "yaw"), (c_float, "roll"),
        (c_int, "global_", 0)], "void RotateEntity(Entity* ent, float pitch, float yaw, float roll, int global);"),
    """Adds a rotation: pitch, then yaw, then roll, about the entity's own axes. With `global`, about its
    parent's axes, which are the world's for a top-level entity.""",
    ("TurnEntity", None, [(Handle, "ent"), (c_float, "pitch"), (c_float, "yaw"), (c_float, "roll"),
        (c_int, "global_", 0)], "void TurnEntity(Entity* ent, float pitch, float yaw, float roll, int global);"),
    """Sets the scale; 1 is the natural size. With `global`, each factor is first divided by the ancestors'
    combined scale on that axis, unless that is 0.""",
    ("ScaleEntity", None, [(Handle, "ent"), (c_float, "x"), (c_float, "y"), (c_float, "z"), (c_int, "global_", 0)],
        "void ScaleEntity(Entity* ent, float x, float y, float z, int global);"),
    """Turns the entity's forward axis toward the target's position.""",
    ("PointEntity", None, [(Handle, "ent"), (Handle, "target"), (c_float, "roll")],
        "void PointEntity(Entity* ent, Entity* target, float roll);"),
    """Turns the entity the shortest way until its `axis` (1 x, 2 y, 3 z) points along a world direction. A
    `rate` below 1 makes only that fraction of the turn. Exact when the parent is not rotated. Another axis
    number, or a vector shorter than about 0.003, does nothing. Overwrites the TFormed results.""",
    ("AlignToVector", None, [(Handle, "ent"), (c_float, "x"), (c_float, "y"), (c_float, "z"), (c_int, "axis"),
        (c_float, "rate")], "void AlignToVector(Entity* ent, float x, float y, float z, int axis, float rate);"),
    """Set and read the local rotation and position as 16 floats in OpenGL's frame; the scale is no part of
    them. Elements 3, 7, 11 and 15 are ignored when read, and all written as 1.""",
    ("TransformEntity", None, [(Handle, "ent"), (POINTER(c_float), "matrix")],
        "void TransformEntity(Entity* ent, const float* matrix);"),
    ("EntityTransform", None, [(Handle, "ent"), (POINTER(c_float), "matrix")],
        "void EntityTransform(Entity* ent, float* matrix);"),
    """The live world matrix, scale included: 16 floats in OpenGL's frame, valid as long as the entity.""",
    ("EntityMatrix", POINTER(c_float), [(Handle, "ent")], "float* EntityMatrix(Entity* ent);"),
    # Entity queries
    """The position in the parent's space, or with `global` in the world.""",
    ("EntityX", c_float, [(Handle, "ent"), (c_int, "global_", 0)], "float EntityX(Entity* ent, int global);"),
    ("EntityY", c_float, [(Handle, "ent"), (c_int, "global_", 0)], "float EntityY(Entity* ent, int global);"),
    ("EntityZ", c_float, [(Handle, "ent"), (c_int, "global_", 0)], "float EntityZ(Entity* ent, int global);"),
    """The angles that RotateEntity would take: pitch in -90..90, yaw and roll in -180..180.""",
    ("EntityPitch", c_float, [(Handle, "ent"), (c_int, "global_", 0)],
        "float EntityPitch(Entity* ent, int global);"),
    ("EntityYaw", c_float, [(Handle, "ent"), (c_int, "global_", 0)], "float EntityYaw(Entity* ent, int global);"),
    ("EntityRoll", c_float, [(Handle, "ent"), (c_int, "global_", 0)], "float EntityRoll(Entity* ent, int global);"),
    """The scale; with `global`, multiplied by each ancestor's scale on the same axis.""",
    ("EntityScaleX", c_float, [(Handle, "ent"), (c_int, "global_", 0)],
        "float EntityScaleX(Entity* ent, int global);"),
    ("EntityScaleY", c_float, [(Handle, "ent"), (c_int, "global_", 0)],
        "float EntityScaleY(Entity* ent, int global);"),
    ("EntityScaleZ", c_float, [(Handle, "ent"), (c_int, "global_", 0)],
        "float EntityScaleZ(Entity* ent, int global);"),
    """The distance between the two world positions.""",
    ("EntityDistance", c_float, [(Handle, "ent"), (Handle, "other")],
        "float EntityDistance(Entity* ent, Entity* other);"),
    """What to add to the entity's world pitch or yaw to face the target. The yaw is not wrapped, so it lies in
    -360..360.""",
    ("DeltaPitch", c_float, [(Handle, "ent"), (Handle, "target")],
        "float DeltaPitch(Entity* ent, Entity* target);"),
    ("DeltaYaw", c_float, [(Handle, "ent"), (Handle, "target")], "float DeltaYaw(Entity* ent, Entity* target);"),
    """The pitch and yaw of an entity that faces along the vector.""",
    ("VectorPitch", c_float, [(c_float, "x"), (c_float, "y"), (c_float, "z")],
        "float VectorPitch(float x, float y, float z);"),
    ("VectorYaw", c_float, [(c_float, "x"), (c_float, "y"), (c_float, "z")],
        "float VectorYaw(float x, float y, float z);"),
    """Convert from the space of `src` to the space of `dest`; null means the world. A vector ignores the
    positions of both. A normal is a vector brought to length 1, or zero if it was zero.""",
    ("TFormPoint", None, [(c_float, "x"), (c_float, "y"), (c_float, "z"), (Handle, "src"), (Handle, "dest")],
        "void TFormPoint(float x, float y, float z, Entity* src, Entity* dest);"),
    ("TFormVector", None, [(c_float, "x"), (c_float, "y"), (c_float, "z"), (Handle, "src"), (Handle, "dest")],
        "void TFormVector(float x, float y, float z, Entity* src, Entity* dest);"),
    ("TFormNormal", None, [(c_float, "x"), (c_float, "y"), (c_float, "z"), (Handle, "src"), (Handle, "dest")],
        "void TFormNormal(float x, float y, float z, Entity* src, Entity* dest);"),
    """The result of the last conversion. Other commands convert too, so read it straight away.""",
    ("TFormedX", c_float, [], "float TFormedX(void);"),
    ("TFormedY", c_float, [], "float TFormedY(void);"),
    ("TFormedZ", c_float, [], "float TFormedZ(void);"),
    # Entity appearance
    """Set the colour, white at first; EntityColor2 sets the alpha with it.""",
    ("EntityColor", None, [(Handle, "ent"), (c_float, "red"), (c_float, "green"), (c_float, "blue"),
        (c_int, "recursive", 0)],
        "void EntityColor(Entity* ent, float red, float green, float blue, int recursive);"),
    ("EntityColor2", None, [(Handle, "ent"), (c_float, "red"), (c_float, "green"), (c_float, "blue"),
        (c_float, "alpha"), (c_int, "recursive", 0)],
        "void EntityColor2(Entity* ent, float red, float green, float blue, float alpha, int recursive);"),
    ("EntityRed", None, [(Handle, "ent"), (c_float, "red"), (c_int, "recursive", 0)],
        "void EntityRed(Entity* ent, float red, int recursive);"),
    ("EntityGreen", None, [(Handle, "ent"), (c_float, "green"), (c_int, "recursive", 0)],
        "void EntityGreen(Entity* ent, float green, int recursive);"),
    ("EntityBlue", None, [(Handle, "ent"), (c_float, "blue"), (c_int, "recursive", 0)],
        "void EntityBlue(Entity* ent, float blue, int recursive);"),
    """1 is opaque, below 1 is blended, and at 0 the entity is not drawn.""",
    ("EntityAlpha", None, [(Handle, "ent"), (c_float, "alpha"), (c_int, "recursive", 0)],
        "void EntityAlpha(Entity* ent, float alpha, int recursive);"),
    """The strength of highlights; 0, the default, gives none.""",
    ("EntityShininess", None, [(Handle, "ent"), (c_float, "shininess"), (c_int, "recursive", 0)],
        "void EntityShininess(Entity* ent, float shininess, int recursive);"),
    """0 or 1 alpha, 2 multiply, 3 add. On a mesh it also sets the blend mode of every surface.""",
    ("EntityBlend", None, [(Handle, "ent"), (c_int, "blend"), (c_int, "recursive", 0)],
        "void EntityBlend(Entity* ent, int blend, int recursive);"),
    """A sum of: 1 full-bright, 2 vertex colours, 4 flat shading, 8 no fog, 16 back faces drawn too, 32 always
    blended.""",
    ("EntityFX", None, [(Handle, "ent"), (c_int, "fx"), (c_int, "recursive", 0)],
        "void EntityFX(Entity* ent, int fx, int recursive);"),
    """Puts a texture into layer `index` (0..7); another index or a null texture does nothing. `frame` counts
    from 0, is clamped, and matters for textures of three frames or more. The texture is shared, not copied.""",
    ("EntityTexture", None, [(Handle, "ent"), (Handle, "tex"), (c_int, "frame"), (c_int, "index"),
        (c_int, "recursive", 0)],
        "void EntityTexture(Entity* ent, Texture* tex, int frame, int index, int recursive);"),
    """Copies all of the brush into the entity's own. Surfaces and children are left alone.""",
    ("PaintEntity", None, [(Handle, "ent"), (Handle, "brush")], "void PaintEntity(Entity* ent, Brush* brush);"),
    """A new copy of the entity's brush, which the host frees with FreeBrush.""",
    ("GetEntityBrush", Handle, [(Handle, "ent")], "Brush* GetEntityBrush(Entity* ent);"),
    """0, the default, is drawn with the depth test. Other orders ignore depth: positive ones are drawn first,
    as backdrops, and negative ones last, as overlays; higher before lower. Cameras too render from the
    highest order to the lowest.""",
    ("EntityOrder", None, [(Handle, "ent"), (c_int, "order"), (c_int, "recursive", 0)],
        "void EntityOrder(Entity* ent, int order, int recursive);"),
    # Cameras
    """A camera looks along its z axis. A new one fills the screen given to Graphics3D and clears it to black.""",
    ("CreateCamera", Handle, [(Handle, "parent", None)], "Camera* CreateCamera(Entity* parent);"),
    """The rectangle drawn into, in pixels from the BOTTOM left of the window. Both sizes must be above 0.""",
    ("CameraViewport", None, [(Handle, "cam"), (c_int, "x"), (c_int, "y"), (c_int, "width"), (c_int, "height")],
        "void CameraViewport(Camera* cam, int x, int y, int width, int height);"),
    """The colour that the viewport is cleared to, and whether colour and depth are cleared (both, at first).""",
    ("CameraClsColor", None, [(Handle, "cam"), (c_float, "red"), (c_float, "green"), (c_float, "blue")],
        "void CameraClsColor(Camera* cam, float red, float green, float blue);"),
    ("CameraClsMode", None, [(Handle, "cam"), (c_int, "cls_color"), (c_int, "cls_zbuffer")],
        "void CameraClsMode(Camera* cam, int cls_color, int cls_zbuffer);"),
    """Only what lies between these distances is drawn; 1 and 1000 at first. Keep 0 < near < far.""",
    ("CameraRange", None, [(Handle, "cam"), (c_float, "near_range"), (c_float, "far_range")],
        "void CameraRange(Camera* cam, float near_range, float far_range);"),
    """The horizontal field of view is 2 atan(1 / zoom): 90 degrees at the default zoom of 1. Keep it above 0.""",
    ("CameraZoom", None, [(Handle, "cam"), (c_float, "zoom")], "void CameraZoom(Camera* cam, float zoom);"),
    """1 perspective, the default. 2 orthographic, showing near_range / zoom units to either side. 0 no
    projection: eye coordinates are drawn as they are, while culling and CameraProject keep the last
    projection.""",
    ("CameraProjMode", None, [(Handle, "cam"), (c_int, "mode")], "void CameraProjMode(Camera* cam, int mode);"),
    """Linear fog, off at first. It starts at near_range and is complete at far_range (1 and 1000); its colour
    is black until set. The cleared background is not fogged.""",
    ("CameraFogMode", None, [(Handle, "cam"), (c_int, "mode")], "void CameraFogMode(Camera* cam, int mode);"),
    ("CameraFogColor", None, [(Handle, "cam"), (c_float, "red"), (c_float, "green"), (c_float, "blue")],
        "void CameraFogColor(Camera* cam, float red, float green, float blue);"),
    ("CameraFogRange", None, [(Handle, "cam"), (c_float, "near_range"), (c_float, "far_range")],
        "void CameraFogRange(Camera* cam, float near_range, float far_range);"),
    """Projects a world point through the camera as it stood when it last rendered. ProjectedX and ProjectedY
    then give pixels from the TOP left of the viewport, and ProjectedZ the depth: 0 at the near range, 1 at
    the far one, and outside 0..1 for a point out of range or behind the camera.""",
    ("CameraProject", None, [(Handle, "cam"), (c_float, "x"), (c_float, "y"), (c_float, "z")],
        "void CameraProject(Camera* cam, float x, float y, float z);"),
    ("ProjectedX", c_float, [], "float ProjectedX(void);"),
    ("ProjectedY", c_float, [], "float ProjectedY(void);"),
    ("ProjectedZ", c_float, [], "float ProjectedZ(void);"),
    """The live projection matrix: 16 floats, valid as long as the camera.""",
    ("CameraProjMatrix", POINTER(c_float), [(Handle, "cam")], "float* CameraProjMatrix(Camera* cam);"),
    """Positive when the entity's bounding sphere is in the view that the camera last rendered, else 0. The
    number is how far the sphere reaches beyond the near range, rounded down, so one that reaches less than
    a unit counts as out of view.""",
    ("EntityInView", c_int, [(Handle, "ent"), (Handle, "cam")], "int EntityInView(Entity* ent, Camera* cam);"),
    # Lights
    """A white light: 1 directional, shining along its z axis; 2 point; 3 spot, along its z axis. The negated
    types cast no shadows. There can be eight lights, hidden ones included; a ninth gives null.""",
    ("CreateLight", Handle, [(c_int, "light_type"), (Handle, "parent", None)],
        "Light* CreateLight(int light_type, Entity* parent);"),
    """Values above 1 brighten and negative ones darken. Highlights stay white.""",
    ("LightColor", None, [(Handle, "light"), (c_float, "red"), (c_float, "green"), (c_float, "blue")],
        "void LightColor(Light* light, float red, float green, float blue);"),
    """The strength of a point or spot light is range / distance; the range is 1000 at first.""",
    ("LightRange", None, [(Handle, "light"), (c_float, "range")], "void LightRange(Light* light, float range);"),
    """The full opening angles of a spot light: 0 and 90 at first, 180 at most. Only the outer one has an
    effect.""",
    ("LightConeAngles", None, [(Handle, "light"), (c_float, "inner_angle"), (c_float, "outer_angle")],
        "void LightConeAngles(Light* light, float inner_angle, float outer_angle);"),
    # Actions
    """Move along, or turn about, the entity's own axes by a total amount.""",
    ("ActMoveBy", Handle, [(Handle, "ent"), (c_float, "x"), (c_float, "y"), (c_float, "z"), (c_float, "rate")],
        "Action* ActMoveBy(Entity* ent, float x, float y, float z, float rate);"),
    ("ActTurnBy", Handle, [(Handle, "ent"), (c_float, "pitch"), (c_float, "yaw"), (c_float, "roll"),
        (c_float, "rate")], "Action* ActTurnBy(Entity* ent, float pitch, float yaw, float roll, float rate);"),
    """Endless: adds a world vector to the position.""",
    ("ActVector", Handle, [(Handle, "ent"), (c_float, "x"), (c_float, "y"), (c_float, "z")],
        "Action* ActVector(Entity* ent, float x, float y, float z);"),
    """Move to a world position, or turn to world angles.""",
    ("ActMoveTo", Handle, [(Handle, "ent"), (c_float, "x"), (c_float, "y"), (c_float, "z"), (c_float, "rate")],
        "Action* ActMoveTo(Entity* ent, float x, float y, float z, float rate);"),
    ("ActTurnTo", Handle, [(Handle, "ent"), (c_float, "pitch"), (c_float, "yaw"), (c_float, "roll"),
        (c_float, "rate")], "Action* ActTurnTo(Entity* ent, float pitch, float yaw, float roll, float rate);"),
    """Change the entity's own scale, alpha or colour until it reaches a goal.""",
    ("ActScaleTo", Handle, [(Handle, "ent"), (c_float, "x"), (c_float, "y"), (c_float, "z"), (c_float, "rate")],
        "Action* ActScaleTo(Entity* ent, float x, float y, float z, float rate);"),
    ("ActFadeTo", Handle, [(Handle, "ent"), (c_float, "alpha"), (c_float, "rate")],
        "Action* ActFadeTo(Entity* ent, float alpha, float rate);"),
    ("ActTintTo", Handle, [(Handle, "ent"), (c_float, "red"), (c_float, "green"), (c_float, "blue"),
        (c_float, "rate")], "Action* ActTintTo(Entity* ent, float red, float green, float blue, float rate);"),
    """Endless: moves toward a point in the target's space, and turns the short way toward the target's
    rotation, both at `rate`.""",
    ("ActTrackByPoint", Handle, [(Handle, "ent"), (Handle, "target"), (c_float, "x"), (c_float, "y"),
        (c_float, "z"), (c_float, "rate")],
        "Action* ActTrackByPoint(Entity* ent, Entity* target, float x, float y, float z, float rate);"),
    """Endless: faces the target, and moves forward or back until it is within `rate` of that distance.""",
    ("ActTrackByDistance", Handle, [(Handle, "ent"), (Handle, "target"), (c_float, "distance"), (c_float, "rate")],
        "Action* ActTrackByDistance(Entity* ent, Entity* target, float distance, float rate);"),
    """Endless: gives the entity momentum by repeating its last movement times `rate`. 1 keeps the speed; less
    is friction.""",
    ("ActNewtonian", Handle, [(Handle, "ent"), (c_float, "rate")],
        "Action* ActNewtonian(Entity* ent, float rate);"),
    """Holds `next` back until `action` is freed; it takes its first step in that same update. Several actions
    may wait for one. Does nothing when `next` is `action`, is already waiting, or would close a loop.""",
    ("AppendAction", None, [(Handle, "action"), (Handle, "next")],
        "void AppendAction(Action* action, Action* next);"),
    """Stops the action at once. The next update frees it and starts the actions that wait for it; if it is
    waiting itself, that happens when its turn comes.""",
    ("FreeAction", None, [(Handle, "action")], "void FreeAction(Action* action);"),
    # Meshes
    """A mesh without surfaces, to be filled through CreateSurface.""",
    ("CreateMesh", Handle, [(Handle, "parent", None)], "Mesh* CreateMesh(Entity* parent);"),
    """From -1 to 1 on every axis, with the whole texture on each face.""",
    ("CreateCube", Handle, [(Handle, "parent", None)], "Mesh* CreateCube(Entity* parent);"),
    """Round shapes of radius 1, from y = -1 to y = 1. `segments` is 3..100; any other count gives NULL.
    A sphere has that many bands and twice as many slices, and from 91 on takes two surfaces. A cone's tip is
    at the top. `solid` closes the ends with a second surface.""",
    ("CreateSphere", Handle, [(c_int, "segments"), (Handle, "parent", None)],
        "Mesh* CreateSphere(int segments, Entity* parent);"),
    ("CreateCylinder", Handle, [(c_int, "segments"), (c_int, "solid"), (Handle, "parent", None)],
        "Mesh* CreateCylinder(int segments, int solid, Entity* parent);"),
    ("CreateCone", Handle, [(c_int, "segments"), (c_int, "solid"), (Handle, "parent", None)],
        "Mesh* CreateCone(int segments, int solid, Entity* parent);"),
    """Ground: a square of 100,000 units at y = 0, facing up, with the texture stretched once over all of it.""",
    ("CreatePlane", Handle, [(Handle, "parent", None)], "Mesh* CreatePlane(Entity* parent);"),
    """A square from -1 to 1 in x and y, facing -z.""",
    ("CreateQuad", Handle, [(Handle, "parent", None)], "Mesh* CreateQuad(Entity* parent);"),
    """A new mesh with this one's geometry and surface brushes, merged as by AddMesh. Unlike CopyEntity it takes
    no transform, entity brush, name, children or animation.""",
    ("CopyMesh", Handle, [(Handle, "mesh"), (Handle, "parent", None)],
        "Mesh* CopyMesh(Mesh* mesh, Entity* parent);"),
    """A new mesh that shows the very same surfaces: an edit of one of them shows in both, and they last as long
    as either mesh. It takes the name, entity brush, order, collision and pick settings, but not the transform.
    An animated source is baked into one pose a frame, for both meshes; NULL if that would take over 128 MB. A
    repeat counts -1 surfaces, and the commands below that reshape, paint, colour or copy a whole mesh find
    nothing in it.""",
    ("RepeatMesh", Handle, [(Handle, "mesh"), (Handle, "parent", None)],
        "Mesh* RepeatMesh(Mesh* mesh, Entity* parent);"),
    """Appends the geometry of `mesh` to `dest`, which may be the same mesh; entity transforms play no part. Each
    surface joins one with an equal brush, or else starts a new one, as it also does rather than pass 65,536
    vertices. Third texture coordinates, bone weights and shaders are left behind.""",
    ("AddMesh", None, [(Handle, "mesh"), (Handle, "dest")], "void AddMesh(Mesh* mesh, Mesh* dest);"),
    """-1 for a repeat or an MD2 model, whose surfaces GetSurface still finds.""",
    ("CountSurfaces", c_int, [(Handle, "mesh")], "int CountSurfaces(Mesh* mesh);"),
    """Counts from 1; NULL outside the list.""",
    ("GetSurface", Handle, [(Handle, "mesh"), (c_int, "index")], "Surface* GetSurface(Mesh* mesh, int index);"),
    """The size of the box around all vertices, before the entity's scale. -2e9 when there is no vertex.""",
    ("MeshWidth", c_float, [(Handle, "mesh")], "float MeshWidth(Mesh* mesh);"),
    ("MeshHeight", c_float, [(Handle, "mesh")], "float MeshHeight(Mesh* mesh);"),
    ("MeshDepth", c_float, [(Handle, "mesh")], "float MeshDepth(Mesh* mesh);"),
    """Fixes the radius of the sphere, around the middle of that box, by which cameras decide whether the mesh is
    in view. For meshes that a shader or an animation moves out of their box.""",
    ("MeshCullRadius", None, [(Handle, "mesh"), (c_float, "radius")],
        "void MeshCullRadius(Mesh* mesh, float radius);"),
    """Stretches the vertices to fill the box whose lowest corner is (x, y, z). With `uniform` the mesh keeps its
    proportions and is centred in the box.""",
    ("FitMesh", None, [(Handle, "mesh"), (c_float, "x"), (c_float, "y"), (c_float, "z"), (c_float, "width"),
        (c_float, "height"), (c_float, "depth"), (c_int, "uniform")],
        "void FitMesh(Mesh* mesh, float x, float y, float z, float width, float height, float depth, "
        "int uniform);"),
    """These move the vertices in the mesh's own space, and add up when repeated. Normals turn with RotateMesh
    and stay as they are under ScaleMesh.""",
    ("PositionMesh", None, [(Handle, "mesh"), (c_float, "x"), (c_float, "y"), (c_float, "z")],
        "void PositionMesh(Mesh* mesh, float x, float y, float z);"),
    ("RotateMesh", None, [(Handle, "mesh"), (c_float, "pitch"), (c_float, "yaw"), (c_float, "roll")],
        "void RotateMesh(Mesh* mesh, float pitch, float yaw, float roll);"),
    ("ScaleMesh", None, [(Handle, "mesh"), (c_float, "x"), (c_float, "y"), (c_float, "z")],
        "void ScaleMesh(Mesh* mesh, float x, float y, float z);"),
    """Turns the mesh inside out: every triangle and normal faces the other way.""",
    ("FlipMesh", None, [(Handle, "mesh")], "void FlipMesh(Mesh* mesh);"),
    """PaintSurface for every surface.""",
    ("PaintMesh", None, [(Handle, "mesh"), (Handle, "brush")], "void PaintMesh(Mesh* mesh, Brush* brush);"),
    """Set the colour of every vertex, 0..1, which shows under effect 2 (BrushFX). `mesh` may be NULL.""",
    ("MeshColor", None, [(Handle, "mesh"), (c_float, "red"), (c_float, "green"), (c_float, "blue"),
        (c_float, "alpha")], "void MeshColor(Mesh* mesh, float red, float green, float blue, float alpha);"),
    ("MeshRed", None, [(Handle, "mesh"), (c_float, "red")], "void MeshRed(Mesh* mesh, float red);"),
    ("MeshGreen", None, [(Handle, "mesh"), (c_float, "green")], "void MeshGreen(Mesh* mesh, float green);"),
    ("MeshBlue", None, [(Handle, "mesh"), (c_float, "blue")], "void MeshBlue(Mesh* mesh, float blue);"),
    ("MeshAlpha", None, [(Handle, "mesh"), (c_float, "alpha")], "void MeshAlpha(Mesh* mesh, float alpha);"),
    """Gives each vertex the mean direction of the triangles of its surface that meet at its position, so seams
    and hard edges alike become smooth; a vertex that none uses gets (0, 0, 0). UpdateNormals also takes a
    terrain or a geosphere. Both ignore NULL and other entities.""",
    ("UpdateNormals", None, [(Handle, "ent")], "void UpdateNormals(Entity* ent);"),
    ("MeshUpdateNormals", None, [(Handle, "mesh")], "void MeshUpdateNormals(Mesh* mesh);"),
    # Surfaces
    """Appends an empty surface with a copy of `brush`, or a plain white brush for NULL.""",
    ("CreateSurface", Handle, [(Handle, "mesh"), (Handle, "brush")],
        "Surface* CreateSurface(Mesh* mesh, Brush* brush);"),
    """Returns the number of the new vertex, which is white and has no normal yet. (u, v) goes into texture
    coordinate set 0, where (0, 0) is the image's top left and (1, 1) its bottom right; `w` is not used.""",
    ("AddVertex", c_int, [(Handle, "surf"), (c_float, "x"), (c_float, "y"), (c_float, "z"), (c_float, "u"),
        (c_float, "v"), (c_float, "w")],
        "int AddVertex(Surface* surf, float x, float y, float z, float u, float v, float w);"),
    """The front is the side from which the corners run clockwise. Vertex numbers keep their low 16 bits, and a
    triangle that names a missing vertex is passed over. Returns the new count of triangles.""",
    ("AddTriangle", c_int, [(Handle, "surf"), (c_int, "vert0"), (c_int, "vert1"), (c_int, "vert2")],
        "int AddTriangle(Surface* surf, int vert0, int vert1, int vert2);"),
    """Removes all vertices, all triangles or both; each flag acts only when it is exactly 1.""",
    ("ClearSurface", None, [(Handle, "surf"), (c_int, "vertices"), (c_int, "triangles")],
        "void ClearSurface(Surface* surf, int vertices, int triangles);"),
    ("CountVertices", c_int, [(Handle, "surf")], "int CountVertices(Surface* surf);"),
    ("CountTriangles", c_int, [(Handle, "surf")], "int CountTriangles(Surface* surf);"),
    """The vertex at corner 0, 1 or 2, in the order given to AddTriangle.""",
    ("TriangleVertex", c_int, [(Handle, "surf"), (c_int, "triangle"), (c_int, "corner")],
        "int TriangleVertex(Surface* surf, int triangle, int corner);"),
    """Positions and normals are in the mesh's space; colours are 0..1 and show under effect 2 (BrushFX).""",
    ("VertexCoords", None, [(Handle, "surf"), (c_int, "vid"), (c_float, "x"), (c_float, "y"), (c_float, "z")],
        "void VertexCoords(Surface* surf, int vid, float x, float y, float z);"),
    ("VertexNormal", None, [(Handle, "surf"), (c_int, "vid"), (c_float, "nx"), (c_float, "ny"), (c_float, "nz")],
        "void VertexNormal(Surface* surf, int vid, float nx, float ny, float nz);"),
    ("VertexColor", None, [(Handle, "surf"), (c_int, "vid"), (c_float, "red"), (c_float, "green"),
        (c_float, "blue"), (c_float, "alpha")],
        "void VertexColor(Surface* surf, int vid, float red, float green, float blue, float alpha);"),
    """Sets 0 and 1 hold (u, v). Any other `coord_set` means set 1 with its third coordinate, `w`.""",
    ("VertexTexCoords", None, [(Handle, "surf"), (c_int, "vid"), (c_float, "u"), (c_float, "v"), (c_float, "w"),
        (c_int, "coord_set", 0)],
        "void VertexTexCoords(Surface* surf, int vid, float u, float v, float w, int coord_set);"),
    """Read back what the commands above stored. VertexW is 0 for sets 0 and 1.""",
    ("VertexX", c_float, [(Handle, "surf"), (c_int, "vid")], "float VertexX(Surface* surf, int vid);"),
    ("VertexY", c_float, [(Handle, "surf"), (c_int, "vid")], "float VertexY(Surface* surf, int vid);"),
    ("VertexZ", c_float, [(Handle, "surf"), (c_int, "vid")], "float VertexZ(Surface* surf, int vid);"),
    ("VertexNX", c_float, [(Handle, "surf"), (c_int, "vid")], "float VertexNX(Surface* surf, int vid);"),
    ("VertexNY", c_float, [(Handle, "surf"), (c_int, "vid")], "float VertexNY(Surface* surf, int vid);"),
    ("VertexNZ", c_float, [(Handle, "surf"), (c_int, "vid")], "float VertexNZ(Surface* surf, int vid);"),
    ("VertexRed", c_float, [(Handle, "surf"), (c_int, "vid")], "float VertexRed(Surface* surf, int vid);"),
    ("VertexGreen", c_float, [(Handle, "surf"), (c_int, "vid")], "float VertexGreen(Surface* surf, int vid);"),
    ("VertexBlue", c_float, [(Handle, "surf"), (c_int, "vid")], "float VertexBlue(Surface* surf, int vid);"),
    ("VertexAlpha", c_float, [(Handle, "surf"), (c_int, "vid")], "float VertexAlpha(Surface* surf, int vid);"),
    ("VertexU", c_float, [(Handle, "surf"), (c_int, "vid"), (c_int, "coord_set", 0)],
        "float VertexU(Surface* surf, int vid, int coord_set);"),
    ("VertexV", c_float, [(Handle, "surf"), (c_int, "vid"), (c_int, "coord_set", 0)],
        "float VertexV(Surface* surf, int vid, int coord_set);"),
    ("VertexW", c_float, [(Handle, "surf"), (c_int, "vid"), (c_int, "coord_set", 0)],
        "float VertexW(Surface* surf, int vid, int coord_set);"),
    """Fills set 1 with each vertex's place in the surface's box, 0..1 along x, y and z (0 along a flat axis):
    the coordinates that a 3D material needs. `surf` may be NULL.""",
    ("UpdateTexCoords", None, [(Handle, "surf")], "void UpdateTexCoords(Surface* surf);"),
    """Copies the brush's values and layers into the surface; later changes to the brush do not reach it.""",
    ("PaintSurface", None, [(Handle, "surf"), (Handle, "brush")],
        "void PaintSurface(Surface* surf, Brush* brush);"),
    """A copy of the surface's brush, which the host frees with FreeBrush.""",
    ("GetSurfaceBrush", Handle, [(Handle, "surf")], "Brush* GetSurfaceBrush(Surface* surf);"),
    # Brushes
    """The host owns the result until FreeBrush; ClearWorld leaves it. Colours are 0..1.""",
    ("CreateBrush", Handle, [(c_float, "red"), (c_float, "green"), (c_float, "blue")],
        "Brush* CreateBrush(float red, float green, float blue);"),
    """A white brush with LoadTexture(file, flags) in layer 0. The scales say how often the image repeats, the
    inverse of ScaleTexture, and are set on the texture, so for everything that uses it.""",
    ("LoadBrush", Handle, [(FileName, "file"), (c_int, "flags"), (c_float, "u_scale"), (c_float, "v_scale")],
        "Brush* LoadBrush(const char* file, int flags, float u_scale, float v_scale);"),
    """Its textures, and whatever was painted with it, stay as they are.""",
    ("FreeBrush", None, [(Handle, "brush")], "void FreeBrush(Brush* brush);"),
    ("BrushColor", None, [(Handle, "brush"), (c_float, "red"), (c_float, "green"), (c_float, "blue")],
        "void BrushColor(Brush* brush, float red, float green, float blue);"),
    """0 (invisible) to 1 (opaque). Below 1 the surface is blended: it hides nothing that is drawn later, and its
    mesh is drawn after the opaque ones, farthest first. The later surfaces of that mesh are blended too.""",
    ("BrushAlpha", None, [(Handle, "brush"), (c_float, "alpha")], "void BrushAlpha(Brush* brush, float alpha);"),
    """The strength of highlights, 0..1. A surface's value is multiplied by its entity's or, where that is 0, by
    itself; a surface with 0 takes the entity's.""",
    ("BrushShininess", None, [(Handle, "brush"), (c_float, "shininess")],
        "void BrushShininess(Brush* brush, float shininess);"),
    """How the surface meets what is behind it: 0 or 1 by its alpha, 2 multiply, 3 add.""",
    ("BrushBlend", None, [(Handle, "brush"), (c_int, "blend")], "void BrushBlend(Brush* brush, int blend);"),
    """A sum of effects:
       1  full-bright: unlit, in its own colour      8  no fog
       2  vertex colours in place of the brush's    16  back faces are drawn too
       4  flat shading                              32  always blended, as vertex alphas need""",
    ("BrushFX", None, [(Handle, "brush"), (c_int, "fx")], "void BrushFX(Brush* brush, int fx);"),
    """Puts a texture into layer `index`, 0..7; another index or a NULL texture does nothing. `frame` counts from
    0 and is clamped to the frames that LoadAnimTexture cut. The brush does not own the texture.""",
    ("BrushTexture", None, [(Handle, "brush"), (Handle, "tex"), (c_int, "frame"), (c_int, "index")],
        "void BrushTexture(Brush* brush, Texture* tex, int frame, int index);"),
    """NULL for an empty layer, a freed texture or an index outside 0..7.""",
    ("GetBrushTexture", Handle, [(Handle, "brush"), (c_int, "index")],
        "Texture* GetBrushTexture(Brush* brush, int index);"),
    # Textures
    """Reads a PNG, JPEG, BMP, TGA or GIF image, looked for under its name and then beside the model file loaded
    last. The same path with the same flags gives the same texture again, so a change or a FreeTexture reaches
    all who loaded it. An image that cannot be read gives an empty texture, of size 0, which draws as none.
    A cube map's image is a row of six square faces, each upside down: the views toward -x, +z, +x, -z, -y
    and +y.""",
    ("LoadTexture", Handle, [(FileName, "file"), (c_int, "flags")],
        "Texture* LoadTexture(const char* file, int flags);"),
    """Cuts the image into frames, row by row from the top left; `first_frame` is not used. With a `frame_count`
    below 3, or frames that do not fit, the whole image is the only frame. A file that is already loaded with
    these flags is returned as it was cut then.""",
    ("LoadAnimTexture", Handle, [(FileName, "file"), (c_int, "flags"), (c_int, "frame_width"),
        (c_int, "frame_height"), (c_int, "first_frame"), (c_int, "frame_count")],
        "Texture* LoadAnimTexture(const char* file, int flags, int frame_width, int frame_height, "
        "int first_frame, int frame_count);"),
    """A texture without an image, for BufferToTex, CameraToTex and their kin to fill. ClearWorld leaves it.""",
    ("CreateTexture", Handle, [(c_int, "width"), (c_int, "height"), (c_int, "flags")],
        "Texture* CreateTexture(int width, int height, int flags);"),
    """Every layer that held the texture becomes empty.""",
    ("FreeTexture", None, [(Handle, "tex")], "void FreeTexture(Texture* tex);"),
    """From now on, adds `flags` to each new texture whose path contains `match_text`, in the same case. An empty
    text matches all; Graphics3D adds such a filter with flags 1 + 8, which ClearTextureFilters removes too.""",
    ("TextureFilter", None, [(Text, "match_text"), (c_int, "flags")],
        "void TextureFilter(const char* match_text, int flags);"),
    ("ClearTextureFilters", None, [], "void ClearTextureFilters(void);"),
    """The path at which the image was found, or "". Valid until the texture is freed.""",
    ("TextureName", Text, [(Handle, "tex")], "const char* TextureName(Texture* tex);"),
    """In pixels, of one frame or one cube face.""",
    ("TextureWidth", c_int, [(Handle, "tex")], "int TextureWidth(Texture* tex);"),
    ("TextureHeight", c_int, [(Handle, "tex")], "int TextureHeight(Texture* tex);"),
    """How the layer meets the lit colour and the layers below: 0 replace, 1 lay over by its alpha, 2 multiply
    (the default), 3 add, 4 dot product, 5 multiply and double.""",
    ("TextureBlend", None, [(Handle, "tex"), (c_int, "blend")], "void TextureBlend(Texture* tex, int blend);"),
    """Which of the vertices' coordinate sets the texture follows: 0 (the default) or 1.""",
    ("TextureCoords", None, [(Handle, "tex"), (c_int, "coord_set", 0)],
        "void TextureCoords(Texture* tex, int coord_set);"),
    """Each replaces its earlier value. A scale of 2 shows the image twice as large, a position of (0.5, 0) moves
    it right by half its width, and a positive angle turns it anticlockwise about its top left corner.""",
    ("ScaleTexture", None, [(Handle, "tex"), (c_float, "u_scale"), (c_float, "v_scale")],
        "void ScaleTexture(Texture* tex, float u_scale, float v_scale);"),
    ("PositionTexture", None, [(Handle, "tex"), (c_float, "u"), (c_float, "v")],
        "void PositionTexture(Texture* tex, float u, float v);"),
    ("RotateTexture", None, [(Handle, "tex"), (c_float, "angle")],
        "void RotateTexture(Texture* tex, float angle);"),
    """The face of a cube map that is filled next: 0 is the view toward -x, 1 +z, 2 +x, 3 -z. For BackBufferToTex
    and CameraToTex 4 is up and 5 is down; for BufferToTex, as in an image file, 4 is down and 5 is up.""",
    ("SetCubeFace", None, [(Handle, "tex"), (c_int, "face")], "void SetCubeFace(Texture* tex, int face);"),
    """A cube map is looked up along: 1 the reflected line of sight (the default), 2 the normal.""",
    ("SetCubeMode", None, [(Handle, "tex"), (c_int, "mode")], "void SetCubeMode(Texture* tex, int mode);"),
    # Model files
    """The whole model as one static mesh: of B3D, the surfaces merged by brush; of MD2, the first frame.""",
    ("LoadMesh", Handle, [(FileName, "file"), (Handle, "parent", None)],
        "Mesh* LoadMesh(const char* file, Entity* parent);"),
    """With its hierarchy, names, bones and frames, all of which are sequence 0. A B3D file gives its first node;
    nodes without geometry become empty meshes. The box of an MD2 model covers all its frames.""",
    ("LoadAnimMesh", Handle, [(FileName, "file"), (Handle, "parent", None)],
        "Mesh* LoadAnimMesh(const char* file, Entity* parent);"),
    # Bones and animation
    """Adds a bone to the mesh's skeleton, as a child of `parent`: usually the mesh or an earlier bone. Bones are
    numbered from 1 as they are made, and keep their numbers in a copy of the mesh and when another is freed.
    Only the surfaces that the mesh has at its first bone can be skinned. A bone made here leaves its vertices
    at rest while it stands unturned at the mesh's origin.""",
    ("CreateBone", Handle, [(Handle, "mesh"), (Handle, "parent", None)],
        "Bone* CreateBone(Mesh* mesh, Entity* parent);"),
    """Binds a vertex to up to four bones; the first bone number 0 ends the list. The weights should add up to 1.
    A surface number out of range means the last. Does nothing if the vertex or a bone does not exist.""",
    ("SkinMesh", None, [(Handle, "mesh"), (c_int, "surf_index"), (c_int, "vid"), (c_int, "bone1"),
        (c_float, "weight1"), (c_int, "bone2"), (c_float, "weight2"), (c_int, "bone3"), (c_float, "weight3"),
        (c_int, "bone4"), (c_float, "weight4")],
        "void SkinMesh(Mesh* mesh, int surf_index, int vid, int bone1, float weight1, int bone2, float weight2, "
        "int bone3, float weight3, int bone4, float weight4);"),
    """Plays a sequence from its start, `speed` frames for each UpdateWorld. Only `ent` plays, not its children.
    Modes: 0 stop at the first frame, 1 loop, 2 to and fro, 3 once, 4 follow the bones as the host moves and
    turns them. With `trans` above 1, `trans` - 1 updates first blend from the present pose.""",
    ("Animate", None, [(Handle, "ent"), (c_int, "mode"), (c_float, "speed"), (c_int, "seq"), (c_int, "trans")],
        "void Animate(Entity* ent, int mode, float speed, int seq, int trans);"),
    """0 before the first Animate, in mode 0, and once mode 3 has ended; 1 after SetAnimTime.""",
    ("Animating", c_int, [(Handle, "ent")], "int Animating(Entity* ent);"),
    """The present sequence, its last frame minus its first, and the time since its start. That time is 0 during a
    transition and in mode 0.""",
    ("AnimSeq", c_int, [(Handle, "ent")], "int AnimSeq(Entity* ent);"),
    ("AnimLength", c_int, [(Handle, "ent")], "int AnimLength(Entity* ent);"),
    ("AnimTime", c_float, [(Handle, "ent")], "float AnimTime(Entity* ent);"),
    """Poses the mesh at once and holds it there. A time outside the sequence wraps around.""",
    ("SetAnimTime", None, [(Handle, "ent"), (c_float, "time"), (c_int, "seq")],
        "void SetAnimTime(Entity* ent, float time, int seq);"),
    """Adds `length` frames for SetAnimKey to fill, as a sequence that starts at the last frame so far, and
    returns its number. A mesh without animation gets key frames of its shape at 0 and `length`, as sequence 0.
    Gives 0 for a negative length, a baked mesh, and any other kind of entity.""",
    ("AddAnimSeq", c_int, [(Handle, "ent"), (c_int, "length")], "int AddAnimSeq(Entity* ent, int length);"),
    """Returns the number of a new sequence, whose frames are counted from the start of `seq`; or 0.""",
    ("ExtractAnimSeq", c_int, [(Handle, "ent"), (c_int, "first_frame"), (c_int, "last_frame"), (c_int, "seq")],
        "int ExtractAnimSeq(Entity* ent, int first_frame, int last_frame, int seq);"),
    """Appends the frames of a B3D file as a new sequence, matching bones by name, and returns its number. 0 if
    the file cannot be read, if it or the mesh has no animation, or if the keys would take over 128 MB.""",
    ("LoadAnimSeq", c_int, [(Handle, "ent"), (FileName, "file")],
        "int LoadAnimSeq(Entity* ent, const char* file);"),
    """Records a key at a frame of sequence 0. With bones: the chosen parts of each bone's local transform, at a
    frame that exists; scale is never played back. Give a sequence keys at both ends, since beyond them the
    motion is extrapolated. With key frames: the first shape, under those parts of the mesh's own transform.""",
    ("SetAnimKey", None, [(Handle, "ent"), (c_float, "frame"), (c_int, "pos_key"), (c_int, "rot_key"),
        (c_int, "scale_key")],
        "void SetAnimKey(Entity* ent, float frame, int pos_key, int rot_key, int scale_key);"),
    # Collisions
    """Makes entities of src_type collide with those of dest_type (1..99), or changes the rule for that pair.
    UpdateWorld takes the rules in the order they were made. It sweeps each source, as an upright ellipsoid,
    from where it stood at the last RenderWorld to where it is now, and leaves it 0.001 clear of what it
    hits. Hidden entities neither move nor block, and nothing hits an entity with a scale of 0 on any axis.
    A move that is stopped ten times returns to its start.
      method    1 the destination is a sphere (EntityRadius); 2 the fronts of its triangles, if it is a mesh
                or a terrain; 3 a box (EntityBox). An animated mesh is hit in its rest pose or first frame.
      response  1 stop; 2 slide; 3 slide no farther than the move went horizontally, so that gravity alone
                does not pull a mover down a slope.""",
    ("Collisions", None, [(c_int, "src_type"), (c_int, "dest_type"), (c_int, "method"), (c_int, "response")],
        "void Collisions(int src_type, int dest_type, int method, int response);"),
    """Forgets all rules. Entities keep their types.""",
    ("ClearCollisions", None, [], "void ClearCollisions(void);"),
    """The type is 1..99, or 0 for none; the next sweep starts where the entity is now. A negative type stands
    for the positive one and marks the entity, for good and without its descendants, as a moving
    destination: such a mesh pushes the sources that it runs into, as a lift does.""",
    ("EntityType", None, [(Handle, "ent"), (c_int, "type"), (c_int, "recursive", 0)],
        "void EntityType(Entity* ent, int type, int recursive);"),
    ("GetEntityType", c_int, [(Handle, "ent")], "int GetEntityType(Entity* ent);"),
    """The horizontal and vertical radius of a source, in world units whatever its scale; 1 at first. A
    radius_y of 0 means radius_x. As a destination, or when picked, the entity is a sphere of radius_x.""",
    ("EntityRadius", None, [(Handle, "ent"), (c_float, "radius_x"), (c_float, "radius_y")],
        "void EntityRadius(Entity* ent, float radius_x, float radius_y);"),
    """The box for method and pick mode 3, by its lowest corner and its size; -1..1 at first. It moves and
    turns with the entity but does not take its scale.""",
    ("EntityBox", None, [(Handle, "ent"), (c_float, "x"), (c_float, "y"), (c_float, "z"), (c_float, "width"),
        (c_float, "height"), (c_float, "depth")],
        "void EntityBox(Entity* ent, float x, float y, float z, float width, float height, float depth);"),
    """Drops the entity's collisions and starts its next sweep where it is now. Call it after a teleport.""",
    ("ResetEntity", None, [(Handle, "ent")], "void ResetEntity(Entity* ent);"),
    """The hits of a source in the last UpdateWorld. The commands below take an index from 1 to this count, and
    give 0 or null for any other.""",
    ("CountCollisions", c_int, [(Handle, "ent")], "int CountCollisions(Entity* ent);"),
    """The point of contact in the world, and the normal there, which points towards the source. The normal of
    a push by a moving destination carries that entity's scale.""",
    ("CollisionX", c_float, [(Handle, "ent"), (c_int, "index")], "float CollisionX(Entity* ent, int index);"),
    ("CollisionY", c_float, [(Handle, "ent"), (c_int, "index")], "float CollisionY(Entity* ent, int index);"),
    ("CollisionZ", c_float, [(Handle, "ent"), (c_int, "index")], "float CollisionZ(Entity* ent, int index);"),
    ("CollisionNX", c_float, [(Handle, "ent"), (c_int, "index")], "float CollisionNX(Entity* ent, int index);"),
    ("CollisionNY", c_float, [(Handle, "ent"), (c_int, "index")], "float CollisionNY(Entity* ent, int index);"),
    ("CollisionNZ", c_float, [(Handle, "ent"), (c_int, "index")], "float CollisionNZ(Entity* ent, int index);"),
    """How far along its sweep the source was, 0..1. Each slide is a sweep of its own.""",
    ("CollisionTime", c_float, [(Handle, "ent"), (c_int, "index")], "float CollisionTime(Entity* ent, int index);"),
    """What was hit; null once it has been freed. The surface is null unless a mesh's triangle was hit, and the
    triangle is 0 for a sphere or a box.""",
    ("CollisionEntity", Handle, [(Handle, "ent"), (c_int, "index")],
        "Entity* CollisionEntity(Entity* ent, int index);"),
    ("CollisionSurface", Handle, [(Handle, "ent"), (c_int, "index")],
        "Surface* CollisionSurface(Entity* ent, int index);"),
    ("CollisionTriangle", c_int, [(Handle, "ent"), (c_int, "index")],
        "int CollisionTriangle(Entity* ent, int index);"),
    """An entity of that type which ent hit in the last UpdateWorld or, failing that, which hit ent; else null.""",
    ("EntityCollided", Handle, [(Handle, "ent"), (c_int, "type")],
        "Entity* EntityCollided(Entity* ent, int type);"),
    """1 when triangles of the two meshes cross or touch in the world. One wholly inside the other gives 0.""",
    ("MeshesIntersect", c_int, [(Handle, "mesh"), (Handle, "other")],
        "int MeshesIntersect(Mesh* mesh, Mesh* other);"),
    # Picking
    """What picks see of the entity: 0 nothing, the default; 1 a sphere (EntityRadius); 2 the fronts of its
    triangles; 3 a box (EntityBox). Hidden entities are never picked.""",
    ("EntityPickMode", None, [(Handle, "ent"), (c_int, "pick_mode")],
        "void EntityPickMode(Entity* ent, int pick_mode);"),
    """Each pick returns the nearest entity on its way, or null. CameraPick goes from the near to the far range
    through a pixel, counted from the BOTTOM left of the window, as the camera stood when it last rendered;
    before its first render, as it was made: at the origin, looking along +z.""",
    ("CameraPick", Handle, [(Handle, "cam"), (c_float, "x"), (c_float, "y")],
        "Entity* CameraPick(Camera* cam, float x, float y);"),
    """From a world point along (dx, dy, dz), and no farther, with a sphere of the given radius; 0 for a ray.""",
    ("LinePick", Handle, [(c_float, "x"), (c_float, "y"), (c_float, "z"), (c_float, "dx"), (c_float, "dy"),
        (c_float, "dz"), (c_float, "radius")],
        "Entity* LinePick(float x, float y, float z, float dx, float dy, float dz, float radius);"),
    """Along the entity's z axis, for range times its scale.""",
    ("EntityPick", Handle, [(Handle, "ent"), (c_float, "range")], "Entity* EntityPick(Entity* ent, float range);"),
    """1 when a ray between the two positions meets nothing pickable before dest. It leaves the results of the
    last pick alone.""",
    ("EntityVisible", c_int, [(Handle, "src"), (Handle, "dest")], "int EntityVisible(Entity* src, Entity* dest);"),
    """The last pick: the entity, the point of contact and the normal in the world, how far along the pick it
    lay (0..1), and for a mesh's triangle the surface and the triangle's number in it. A miss sets the
    entity to null and the time to 1, and leaves the rest. Entity and surface are null once the entity is
    freed.""",
    ("PickedEntity", Handle, [], "Entity* PickedEntity(void);"),
    ("PickedX", c_float, [], "float PickedX(void);"),
    ("PickedY", c_float, [], "float PickedY(void);"),
    ("PickedZ", c_float, [], "float PickedZ(void);"),
    ("PickedNX", c_float, [], "float PickedNX(void);"),
    ("PickedNY", c_float, [], "float PickedNY(void);"),
    ("PickedNZ", c_float, [], "float PickedNZ(void);"),
    ("PickedTime", c_float, [], "float PickedTime(void);"),
    ("PickedSurface", Handle, [], "Surface* PickedSurface(void);"),
    ("PickedTriangle", c_int, [], "int PickedTriangle(void);"),
    # Mesh booleans
    """A new top-level mesh made from two closed, outward-facing meshes as they stand in the world; neither is
    changed. Its vertices are in world coordinates, and the host frees it with FreeEntity.
      method    0 mesh_a minus mesh_b, 1 their union, 2 their intersection.
    The result has the surface brushes of both and texture coordinate set 0, but no entity brush and no vertex
    colours. Each triangle has three vertices of its own with a flat normal; UpdateNormals smooths them. A
    surface that fills up goes on in a further one.

    Triangles and pieces thinner than 0.01 world units are left out, so scale small or finely divided meshes up
    first and the result down again. Far from the origin a piece that a cut made is also left out when it is
    flatter than two float steps there (1/8 at a distance of a million), which rounding makes unreliable. Faces
    closer than 0.001, or than four float steps at their coordinates (1/4 at a million), count as lying in one
    plane. Where faces of both lie in one plane and face the same way, only a union keeps them: let a cutter
    stick out. The call is meant for loading or editing time. Its work is limited in proportion to the meshes'
    size, so meshes that cross each other nearly everywhere get a rough result.""",
    ("MeshCSG", Handle, [(Handle, "mesh_a"), (Handle, "mesh_b"), (c_int, "method")],
        "Mesh* MeshCSG(Mesh* mesh_a, Mesh* mesh_b, int method);"),
    # Constraints and rigid bodies
    """Moves both entities by the same amount towards being `length` world units apart. One update all but
    removes a small error, and part of a large one. Their children stay where they are. Entities in the very
    same place are not moved.""",
    ("CreateConstraint", Handle, [(Handle, "ent1"), (Handle, "ent2"), (c_float, "length")],
        "Constraint* CreateConstraint(Entity* ent1, Entity* ent2, float length);"),
    ("FreeConstraint", None, [(Handle, "constraint")], "void FreeConstraint(Constraint* constraint);"),
    """Puts body, with its children, at p1, and makes its x, y and z axes reach from there to p2, p3 and p4: the
    three distances become its scale. The points are usually pivots held together by constraints.""",
    ("CreateRigidBody", Handle, [(Handle, "body"), (Handle, "p1"), (Handle, "p2"), (Handle, "p3"), (Handle, "p4")],
        "RigidBody* CreateRigidBody(Entity* body, Entity* p1, Entity* p2, Entity* p3, Entity* p4);"),
    ("FreeRigidBody", None, [(Handle, "body")], "void FreeRigidBody(RigidBody* body);"),
    # Shaders and 3D materials
    """Each builds a GLSL program from files or from source text; the VGF forms add a geometry stage. `name` is
    only a label. A stage that is missing, is shorter than 13 bytes or does not compile is left out, and a
    program that does not link is never bound. Neither prints anything: ask GL, through GetShaderProgram. A
    shader sees the engine's matrices, lights, material and fog in GLSL's built-in variables, and
    gl_MultiTexCoordN for each unit N that has a texture. Shaders are never freed.""",
    ("LoadShader", Handle, [(Text, "name"), (FileName, "vertex_file"), (FileName, "fragment_file")],
        "Shader* LoadShader(const char* name, const char* vertex_file, const char* fragment_file);"),
    ("CreateShader", Handle, [(Text, "name"), (Text, "vertex_source"), (Text, "fragment_source")],
        "Shader* CreateShader(const char* name, const char* vertex_source, const char* fragment_source);"),
    ("LoadShaderVGF", Handle, [(Text, "name"), (FileName, "vertex_file"), (FileName, "geometry_file"),
        (FileName, "fragment_file")],
        "Shader* LoadShaderVGF(const char* name, const char* vertex_file, const char* geometry_file, "
        "const char* fragment_file);"),
    ("CreateShaderVGF", Handle, [(Text, "name"), (Text, "vertex_source"), (Text, "geometry_source"),
        (Text, "fragment_source")],
        "Shader* CreateShaderVGF(const char* name, const char* vertex_source, const char* geometry_source, "
        "const char* fragment_source);"),
    """Null takes the shader away. ShadeMesh reaches the surfaces that CountSurfaces counts. ShadeEntity takes a
    mesh or any kind of terrain, and passes over other entities.""",
    ("ShadeSurface", None, [(Handle, "surf"), (Handle, "shader")],
        "void ShadeSurface(Surface* surf, Shader* shader);"),
    ("ShadeMesh", None, [(Handle, "mesh"), (Handle, "shader")], "void ShadeMesh(Mesh* mesh, Shader* shader);"),
    ("ShadeEntity", None, [(Handle, "ent"), (Handle, "shader")], "void ShadeEntity(Entity* ent, Shader* shader);"),
    """The shader of surfaces and terrains made from now on. Once it has drawn or been given a value, its program
    also draws whatever has no shader, and stays bound between commands. Null ends both. A geometry stage
    for triangles makes GL refuse the points of sprites in render mode 3 and the quads of voxel sprites.""",
    ("AmbientShader", None, [(Handle, "shader")], "void AmbientShader(Shader* shader);"),
    """The GL name of the program; 0 when GL gave none, and then nothing can be done with the shader.""",
    ("GetShaderProgram", c_int, [(Handle, "shader")], "int GetShaderProgram(Shader* shader);"),
    """Each call fills the next of 255 slots: the texture is bound to `unit`, and the sampler `name` is set to
    it. Slot N takes the place of brush layer N, and the other layers are bound to the units of their own
    numbers. A null texture leaves the slot to its layer; where there are no more layers it ends the slots.
    With `is_3d`, as for a material, the unit gets coordinate set 1 with three components (see
    UpdateTexCoords). A freed texture is passed over. With a texture, even for a unit that GL lacks, the call
    counts as a value given to the ambient shader (see AmbientShader).""",
    ("ShaderTexture", None, [(Handle, "shader"), (Handle, "tex"), (Text, "name"), (c_int, "unit"),
        (c_int, "is_3d")],
        "void ShaderTexture(Shader* shader, Texture* tex, const char* name, int unit, int is_3d);"),
    ("ShaderMaterial", None, [(Handle, "shader"), (Handle, "material"), (Text, "name"), (c_int, "unit")],
        "void ShaderMaterial(Shader* shader, Material* material, const char* name, int unit);"),
    """A 3D texture whose slices are the image's tiles, row by row from the top left; `first_tile` is not used.
    Null when the image cannot be read or does not hold that many tiles. ClearWorld leaves it.""",
    ("LoadMaterial", Handle, [(FileName, "file"), (c_int, "flags"), (c_int, "tile_width"), (c_int, "tile_height"),
        (c_int, "first_tile"), (c_int, "tile_count")],
        "Material* LoadMaterial(const char* file, int flags, int tile_width, int tile_height, int first_tile, "
        "int tile_count);"),
    """Each sets a uniform now; the float forms also set the constant value of a vertex attribute. They set
    nothing for a name that the program does not use, or a uniform of another type. Of an array, the float
    forms reach only the first element, as "name[0]". Each still counts as a value given to the ambient
    shader (see AmbientShader), except a float form with a name that the program does not use.""",
    ("SetFloat", None, [(Handle, "shader"), (Text, "name"), (c_float, "value")],
        "void SetFloat(Shader* shader, const char* name, float value);"),
    ("SetFloat2", None, [(Handle, "shader"), (Text, "name"), (c_float, "value1"), (c_float, "value2")],
        "void SetFloat2(Shader* shader, const char* name, float value1, float value2);"),
    ("SetFloat3", None, [(Handle, "shader"), (Text, "name"), (c_float, "value1"), (c_float, "value2"),
        (c_float, "value3")],
        "void SetFloat3(Shader* shader, const char* name, float value1, float value2, float value3);"),
    ("SetFloat4", None, [(Handle, "shader"), (Text, "name"), (c_float, "value1"), (c_float, "value2"),
        (c_float, "value3"), (c_float, "value4")],
        "void SetFloat4(Shader* shader, const char* name, float value1, float value2, float value3, "
        "float value4);"),
    ("SetInteger", None, [(Handle, "shader"), (Text, "name"), (c_int, "value")],
        "void SetInteger(Shader* shader, const char* name, int value);"),
    ("SetInteger2", None, [(Handle, "shader"), (Text, "name"), (c_int, "value1"), (c_int, "value2")],
        "void SetInteger2(Shader* shader, const char* name, int value1, int value2);"),
    ("SetInteger3", None, [(Handle, "shader"), (Text, "name"), (c_int, "value1"), (c_int, "value2"),
        (c_int, "value3")],
        "void SetInteger3(Shader* shader, const char* name, int value1, int value2, int value3);"),
    ("SetInteger4", None, [(Handle, "shader"), (Text, "name"), (c_int, "value1"), (c_int, "value2"),
        (c_int, "value3"), (c_int, "value4")],
        "void SetInteger4(Shader* shader, const char* name, int value1, int value2, int value3, int value4);"),
    """The same, but read through the pointers at every draw, so the memory must last while the shader is drawn
    with. These and the other bindings below are applied in the order in which they were made.""",
    ("UseFloat", None, [(Handle, "shader"), (Text, "name"), (POINTER(c_float), "pointer")],
        "void UseFloat(Shader* shader, const char* name, float* pointer);"),
    ("UseFloat2", None, [(Handle, "shader"), (Text, "name"), (POINTER(c_float), "pointer1"),
        (POINTER(c_float), "pointer2")],
        "void UseFloat2(Shader* shader, const char* name, float* pointer1, float* pointer2);"),
    ("UseFloat3", None, [(Handle, "shader"), (Text, "name"), (POINTER(c_float), "pointer1"),
        (POINTER(c_float), "pointer2"), (POINTER(c_float), "pointer3")],
        "void UseFloat3(Shader* shader, const char* name, float* pointer1, float* pointer2, float* pointer3);"),
    ("UseFloat4", None, [(Handle, "shader"), (Text, "name"), (POINTER(c_float), "pointer1"),
        (POINTER(c_float), "pointer2"), (POINTER(c_float), "pointer3"), (POINTER(c_float), "pointer4")],
        "void UseFloat4(Shader* shader, const char* name, float* pointer1, float* pointer2, float* pointer3, "
        "float* pointer4);"),
    ("UseInteger", None, [(Handle, "shader"), (Text, "name"), (POINTER(c_int), "pointer")],
        "void UseInteger(Shader* shader, const char* name, int* pointer);"),
    ("UseInteger2", None, [(Handle, "shader"), (Text, "name"), (POINTER(c_int), "pointer1"),
        (POINTER(c_int), "pointer2")],
        "void UseInteger2(Shader* shader, const char* name, int* pointer1, int* pointer2);"),
    ("UseInteger3", None, [(Handle, "shader"), (Text, "name"), (POINTER(c_int), "pointer1"),
        (POINTER(c_int), "pointer2"), (POINTER(c_int), "pointer3")],
        "void UseInteger3(Shader* shader, const char* name, int* pointer1, int* pointer2, int* pointer3);"),
    ("UseInteger4", None, [(Handle, "shader"), (Text, "name"), (POINTER(c_int), "pointer1"),
        (POINTER(c_int), "pointer2"), (POINTER(c_int), "pointer3"), (POINTER(c_int), "pointer4")],
        "void UseInteger4(Shader* shader, const char* name, int* pointer1, int* pointer2, int* pointer3, "
        "int* pointer4);"),
    """Feeds a vertex attribute from an array of `surf`, or with null of whatever is being drawn: 1 positions, 2
    and 3 coordinate sets 0 and 1, 4 normals, 5 RGB, 6 RGBA. Vectors are in OpenGL's frame. A surface that is
    freed, or has fewer vertices than the draw, feeds nothing.""",
    ("UseSurface", None, [(Handle, "shader"), (Text, "name"), (Handle, "surf"), (c_int, "kind")],
        "void UseSurface(Shader* shader, const char* name, Surface* surf, int kind);"),
    """Feeds a mat4 uniform with: 0 the model matrix, 1 the view, 2 the projection, 3 view times model.""",
    ("UseMatrix", None, [(Handle, "shader"), (Text, "name"), (c_int, "mode")],
        "void UseMatrix(Shader* shader, const char* name, int mode);"),
    """Feeds a mat4 uniform with: 0 the entity's world matrix, 1 its inverse, which holds for an entity without
    scale. Once the entity is freed, the uniform keeps its last value.""",
    ("UseEntity", None, [(Handle, "shader"), (Text, "name"), (Handle, "ent"), (c_int, "mode")],
        "void UseEntity(Shader* shader, const char* name, Entity* ent, int mode);"),
    """Called before and after each draw with the shader; either may be null. `turn_on` runs with the program
    bound and the camera's view as the model-view matrix. It may set values, bind textures to units that the
    engine does not fill, and change GL state for that draw, which `turn_off` should undo. Neither may create,
    free, edit or render anything in the scene.""",
    ("ShaderFunction", None, [(Handle, "shader"), (CFUNCTYPE(None), "turn_on"), (CFUNCTYPE(None), "turn_off")],
        "void ShaderFunction(Shader* shader, void (*turn_on)(void), void (*turn_off)(void));"),
    # Render to texture
    """These commands fill the whole texture, or the face chosen with SetCubeFace, and renew its mipmaps; `frame`
    is not used. They do nothing for a 3D material, a face outside 0..5, or a cube map that is not square. A
    buffer holds width x height pixels of four bytes, RGBA, the row at v = 0 first. TexToBuffer reads only a
    2D texture that holds colours, and otherwise leaves the buffer alone.""",
    ("BufferToTex", None, [(Handle, "tex"), (POINTER(c_ubyte), "buffer"), (c_int, "frame", 0)],
        "void BufferToTex(Texture* tex, unsigned char* buffer, int frame);"),
    ("TexToBuffer", None, [(Handle, "tex"), (POINTER(c_ubyte), "buffer"), (c_int, "frame", 0)],
        "void TexToBuffer(Texture* tex, unsigned char* buffer, int frame);"),
    """Copies the top left corner of the window. Here and below, the bottom row of the picture lands at v = 0, so
    it is upside down against a loaded image; ScaleTexture with 1, -1 rights it.""",
    ("BackBufferToTex", None, [(Handle, "tex"), (c_int, "frame", 0)],
        "void BackBufferToTex(Texture* tex, int frame);"),
    """Renders the camera, hidden or not, with its shadows. Its own viewport applies, so set that to 0, 0 and the
    texture's size. Nothing that shows the texture should be in view.""",
    ("CameraToTex", None, [(Handle, "tex"), (Handle, "cam"), (c_int, "frame", 0)],
        "void CameraToTex(Texture* tex, Camera* cam, int frame);"),
    """Makes a 2D texture hold depth, 0 near to 1 far: that of the camera's view, or with null that of the
    window's top left corner.""",
    ("DepthBufferToTex", None, [(Handle, "tex"), (Handle, "cam")],
        "void DepthBufferToTex(Texture* tex, Camera* cam);"),
    # Post effects
    """A chain of full-screen passes, numbered from 0, which RenderWorld runs after all cameras and shadows. It
    renders the camera, hidden or not, into the targets of pass 0; hide the camera to save its ordinary pass.
    Each pass then draws a quad into the targets of the next, and the last into the viewport that the camera
    has now. An effect is never freed, but stops when its camera is. A pass or target number that does not
    exist makes a command do nothing.""",
    ("CreatePostFX", Handle, [(Handle, "cam"), (c_int, "passes")],
        "PostFX* CreatePostFX(Camera* cam, int passes);"),
    """Gives a pass `count` colour targets, at most nine, and with `depth` a depth texture. `format` 16 or 32
    means floats of that size, anything else bytes. They are `scale` times as large as the camera's viewport,
    which pass 0 does not scale to fit. Call it before PostFXBuffer names them.""",
    ("PostFXAddRenderTarget", None, [(Handle, "fx"), (c_int, "pass_no"), (c_int, "count"), (c_int, "depth"),
        (c_int, "format"), (c_float, "scale")],
        "void PostFXAddRenderTarget(PostFX* fx, int pass_no, int count, int depth, int format, float scale);"),
    """The vertex stage needs ftransform() and gl_MultiTexCoord0. Values given with SetFloat and SetInteger hold,
    but the shader's bindings and ShaderTexture slots are not applied.""",
    ("PostFXShader", None, [(Handle, "fx"), (c_int, "pass_no"), (Handle, "shader")],
        "void PostFXShader(PostFX* fx, int pass_no, Shader* shader);"),
    """One int uniform that is set for this pass, so that passes can share a shader. Call it after
    PostFXShader.""",
    ("PostFXShaderPass", None, [(Handle, "fx"), (c_int, "pass_no"), (Text, "name"), (c_int, "value")],
        "void PostFXShaderPass(PostFX* fx, int pass_no, const char* name, int value);"),
    """Each adds an input on a texture unit; a pass without inputs draws nothing. Colour targets count from 1,
    and 0 is the depth texture, or the first colour target where there is none. A texture's frame is clamped;
    it repeats, is magnified without smoothing, and serves the pass even after FreeTexture.""",
    ("PostFXBuffer", None, [(Handle, "fx"), (c_int, "pass_no"), (c_int, "source_pass"), (c_int, "target"),
        (c_int, "unit")], "void PostFXBuffer(PostFX* fx, int pass_no, int source_pass, int target, int unit);"),
    ("PostFXTexture", None, [(Handle, "fx"), (c_int, "pass_no"), (Handle, "tex"), (c_int, "unit"),
        (c_int, "frame", 0)], "void PostFXTexture(PostFX* fx, int pass_no, Texture* tex, int unit, int frame);"),
    """Called with the pass number after the pass has drawn, with its program, inputs and targets still bound.
    Blending that it switches on holds for the passes that follow. It may not create or free anything.""",
    ("PostFXFunction", None, [(Handle, "fx"), (c_int, "pass_no"), (CFUNCTYPE(None, c_int), "function")],
        "void PostFXFunction(PostFX* fx, int pass_no, void (*function)(int));"),
    # Shadows
    """Makes a mesh cast shadows, each of which halves the brightness of what it falls on. They are counted in
    the stencil buffer of the framebuffer that is drawn into: whichever is bound at RenderWorld, and the
    engine's own for CameraToTex and post effects; one without a stencil buffer is left unshadowed. Every
    shadow-casting light within its range casts one, from its position, even a directional light. The shadow
    is that of the triangles which face away from the light. They are taken now from `shape`, or with null
    from the caster, and follow that mesh's place and animation but no later edits. A static shadow is worked
    out once, for the first light, and stays there. A hidden or freed caster casts nothing.""",
    ("CreateShadow", Handle, [(Handle, "caster"), (c_int, "is_static"), (Handle, "shape")],
        "ShadowObject* CreateShadow(Mesh* caster, int is_static, Mesh* shape);"),
    """Before or after its meshes, and also after ClearWorld.""",
    ("FreeShadow", None, [(Handle, "shadow")], "void FreeShadow(ShadowObject* shadow);"),
    """Has a static shadow worked out again at the next render.""",
    ("ResetShadow", None, [(Handle, "shadow")], "void ResetShadow(ShadowObject* shadow);"),
    # Stencil masks
    """A mask in the shape of meshes, for mirrors and portals. The context needs a stencil buffer. Stencils are
    never freed.""",
    ("CreateStencil", Handle, [], "Stencil* CreateStencil(void);"),
    """Takes the mesh out of the tree: cameras no longer draw it, and it is the host's to free, at any time.
    Where its faces pass the depth test they change a count. Mode 1: front faces add one; -1: they subtract
    one; 2: back faces subtract, then front faces add, which marks the scenery inside a closed mesh; -2: the
    reverse.""",
    ("StencilMesh", None, [(Handle, "stencil"), (Handle, "mesh"), (c_int, "mode")],
        "void StencilMesh(Stencil* stencil, Mesh* mesh, int mode);"),
    """The mask is open where the count is: 0 other than, 1 equal to, 2 at least, 3 at most `offset`. The
    defaults are offset 1, function 1.""",
    ("StencilMode", None, [(Handle, "stencil"), (c_int, "offset"), (c_int, "function")],
        "void StencilMode(Stencil* stencil, int offset, int function);"),
    """Where the mask is open, UseStencil paints a colour (black at first, blended with an alpha below 1) and
    sets the depth to far. Both are on at first.""",
    ("StencilClsColor", None, [(Handle, "stencil"), (c_float, "red"), (c_float, "green"), (c_float, "blue")],
        "void StencilClsColor(Stencil* stencil, float red, float green, float blue);"),
    ("StencilClsMode", None, [(Handle, "stencil"), (c_int, "cls_color"), (c_int, "cls_zbuffer")],
        "void StencilClsMode(Stencil* stencil, int cls_color, int cls_zbuffer);"),
    ("StencilAlpha", None, [(Handle, "stencil"), (c_float, "alpha")],
        "void StencilAlpha(Stencil* stencil, float alpha);"),
    """Builds the mask, in the view and against the depth that the last camera left; its meshes write depth too.
    All drawing in the window then stays within it, until a call with null or a shadow pass. A camera's
    clearing ignores the mask, so switch that off with CameraClsMode. Before Graphics3D it builds no mask.""",
    ("UseStencil", None, [(Handle, "stencil")], "void UseStencil(Stencil* stencil);"),
    # Terrains
    """All heights are 0, and there are no normals until TerrainUpdateNormals. A size below 1 gives an empty
    entity; one above 32767, or too large for the memory, gives null.""",
    ("CreateTerrain", Handle, [(c_int, "size"), (Handle, "parent", None)],
        "Terrain* CreateTerrain(int size, Entity* parent);"),
    """The size is the image's width; black is 0 and white 1. Point (x, z) is row x, column z, and rows that the
    image lacks are 0. A file that cannot be read gives a flat terrain of size 128.""",
    ("LoadTerrain", Handle, [(FileName, "file"), (Handle, "parent", None)],
        "Terrain* LoadTerrain(const char* file, Entity* parent);"),
    """One point's height. Outside the grid they do nothing and give 0.""",
    ("ModifyTerrain", None, [(Handle, "terrain"), (c_int, "x"), (c_int, "z"), (c_float, "height")],
        "void ModifyTerrain(Terrain* terrain, int x, int z, float height);"),
    ("TerrainHeight", c_float, [(Handle, "terrain"), (c_int, "x"), (c_int, "z")],
        "float TerrainHeight(Terrain* terrain, int x, int z);"),
    """A point of the world, dropped onto the ground, in the terrain's own space. TerrainY interpolates between
    the grid points around it; beyond the edge it gives the height at the edge. Every corner of the drawn,
    swept and picked ground lies at the height it gives, also where a size that is no power of two puts the
    corner between grid points. They overwrite TFormedX and its siblings.""",
    ("TerrainX", c_float, [(Handle, "terrain"), (c_float, "x"), (c_float, "y"), (c_float, "z")],
        "float TerrainX(Terrain* terrain, float x, float y, float z);"),
    ("TerrainY", c_float, [(Handle, "terrain"), (c_float, "x"), (c_float, "y"), (c_float, "z")],
        "float TerrainY(Terrain* terrain, float x, float y, float z);"),
    ("TerrainZ", c_float, [(Handle, "terrain"), (c_float, "x"), (c_float, "y"), (c_float, "z")],
        "float TerrainZ(Terrain* terrain, float x, float y, float z);"),
    """Call it after editing heights, for the lighting to follow.""",
    ("TerrainUpdateNormals", None, [(Handle, "terrain")], "void TerrainUpdateNormals(Terrain* terrain);"),
    # Geospheres
    """All heights are 0, and there are no normals until GeosphereUpdateNormals. A size below 4 gives an empty
    entity; one above 65535, or too large for the memory, gives null.""",
    ("CreateGeosphere", Handle, [(c_int, "size"), (Handle, "parent", None)],
        "Geosphere* CreateGeosphere(int size, Entity* parent);"),
    """The size is the image's width; black is 0 and white 1. The columns run from +x through +z. A file that
    cannot be read gives a plain sphere of size 256.""",
    ("LoadGeosphere", Handle, [(FileName, "file"), (Handle, "parent", None)],
        "Geosphere* LoadGeosphere(const char* file, Entity* parent);"),
    """x is the column, 0..size - 1, and runs the other way round: from +x through -z. z is the row, 0..size / 2.
    Where size is no multiple of 4, the map that edits reach ends at 4 * (size / 4) - 1 and 2 * (size / 4), in
    integer division. Outside the map it does nothing.""",
    ("ModifyGeosphere", None, [(Handle, "geo"), (c_int, "x"), (c_int, "z"), (c_float, "height")],
        "void ModifyGeosphere(Geosphere* geo, int x, int z, float height);"),
    """Replaces the 0.05: how far a height of 1 rises, as a fraction of the radius.""",
    ("GeosphereHeight", None, [(Handle, "geo"), (c_float, "height")],
        "void GeosphereHeight(Geosphere* geo, float height);"),
    """Mode 0 gives the normals of a plain sphere. Any other mode takes the present normals for slopes on the flat
    map and turns them onto the sphere, which LoadGeosphere has already done once.""",
    ("GeosphereUpdateNormals", None, [(Handle, "geo"), (c_int, "mode")],
        "void GeosphereUpdateNormals(Geosphere* geo, int mode);"),
    # Octrees
    """An octree is a box around its origin, halved again and again where meshes are put into it. `level` counts
    the halvings, and the point, in the octree's space, chooses the box; each box holds one mesh, the last
    one given. A negative level or a point outside places nothing, and an ancestor of the octree is ignored.

    A box's mesh is drawn when the camera is farther from its centre than `near_range`, and the boxes inside it
    are considered when the camera is nearer than `far_range`, which is 1000 for a box that was given nothing.
    So a coarse mesh with both ranges at 50 gives way to finer ones from there inwards. Only meshes with a near
    range of 0 are solid. A freed mesh is forgotten.""",
    ("CreateOcTree", Handle, [(c_float, "half_width"), (c_float, "half_height"), (c_float, "half_depth"),
        (Handle, "parent", None)],
        "OcTree* CreateOcTree(float half_width, float half_height, float half_depth, Entity* parent);"),
    """The mesh keeps its place in the world and becomes a hidden child of the octree. When a move or pick is
    tested against the octree, the meshes near it count as shown until the next test or render: give them a
    collision type or pick mode of their own, after the octree has got its. A copy of the octree has copies of
    them as ordinary children.""",
    ("OctreeMesh", None, [(Handle, "octree"), (Handle, "mesh"), (c_int, "level"), (c_float, "x"), (c_float, "y"),
        (c_float, "z"), (c_float, "near_range"), (c_float, "far_range")],
        "void OctreeMesh(OcTree* octree, Mesh* mesh, int level, float x, float y, float z, float near_range, "
        "float far_range);"),
    """The mesh's -1..1 is stretched over the box, and a hit on it is a hit on the octree. One mesh may fill any
    number of boxes, also in copies. It leaves the entity tree, so neither freeing the octree nor ClearWorld
    frees it: use FreeEntity.""",
    ("OctreeBlock", None, [(Handle, "octree"), (Handle, "mesh"), (c_int, "level"), (c_float, "x"), (c_float, "y"),
        (c_float, "z"), (c_float, "near_range"), (c_float, "far_range")],
        "void OctreeBlock(OcTree* octree, Mesh* mesh, int level, float x, float y, float z, float near_range, "
        "float far_range);"),
    # Sprites
    """A full-bright mesh of one quad, -1..1 in x and y, that turns to face each camera. Copies share its
    surface, so editing the vertices of one changes them all.""",
    ("CreateSprite", Handle, [(Handle, "parent", None)], "Sprite* CreateSprite(Entity* parent);"),
    """A sprite with a texture; `flags` are those of LoadTexture. Without flag 2 (alpha) or 4 (masked) it is
    drawn additively. A missing image still gives a sprite.""",
    ("LoadSprite", Handle, [(FileName, "file"), (c_int, "flags"), (Handle, "parent", None)],
        "Sprite* LoadSprite(const char* file, int flags, Entity* parent);"),
    """The quad's own roll, anticlockwise, and its size. Both are absolute.""",
    ("RotateSprite", None, [(Handle, "sprite"), (c_float, "angle")],
        "void RotateSprite(Sprite* sprite, float angle);"),
    ("ScaleSprite", None, [(Handle, "sprite"), (c_float, "x_scale"), (c_float, "y_scale")],
        "void ScaleSprite(Sprite* sprite, float x_scale, float y_scale);"),
    """The point of the quad, in -1..1, that sits at the sprite's position and that it rolls about.""",
    ("HandleSprite", None, [(Handle, "sprite"), (c_float, "handle_x"), (c_float, "handle_y")],
        "void HandleSprite(Sprite* sprite, float handle_x, float handle_y);"),
    """1 takes the camera's rotation and scale (the default); 2 is free, turned and scaled like any entity; 3
    takes the camera's yaw and pitch; 4 takes its yaw alone and stays upright. In all but 2, ScaleEntity has no
    effect, and the world matrix keeps the last camera's turn until the sprite is next moved.""",
    ("SpriteViewMode", None, [(Handle, "sprite"), (c_int, "mode")],
        "void SpriteViewMode(Sprite* sprite, int mode);"),
    """1 draws the sprite as a mesh of its own (the default).
    2 draws all sprites of the same first texture, blend mode and order in one call. They are full-bright and
      blended, show the texture's first frame, and are not sorted among themselves. The batch is sorted among
      other blended things by the centre of its quads.
    3 batches them likewise, as points that can leave a trail. A point ignores the settings above. It is
      texture width x viewport height / 2 / distance pixels wide, up to the driver's limit; without a texture
      the width counts as 2. It is blended only by blend mode 2 or 3 or an alpha texture, and is then sorted by
      the centre of the points it draws.""",
    ("SpriteRenderMode", None, [(Handle, "sprite"), (c_int, "mode")],
        "void SpriteRenderMode(Sprite* sprite, int mode);"),
    # Particles
    """An emitter launches top-level copies of `particle`, which may be any entity and is usually hidden. They
    start at its position and fly along its own z axis; its parents' rotations do not count, and a particle's
    children do not follow it. Time is counted in calls of UpdateWorld.

    Emitting stops while the emitter itself is hidden, and once `particle` is freed. The emitter frees each
    copy at the end of its life, and all of them when it is freed itself; the host may free one sooner.""",
    ("CreateParticleEmitter", Handle, [(Handle, "particle"), (Handle, "parent", None)],
        "ParticleEmitter* CreateParticleEmitter(Entity* particle, Entity* parent);"),
    """The pause between two particles is 1 / rate updates, rounded down: 1 (the default) emits at every second
    update and 0.5 at every third. A rate above 1, or of 0 or less, emits at every update.""",
    ("EmitterRate", None, [(Handle, "emitter"), (c_float, "rate")],
        "void EmitterRate(ParticleEmitter* emitter, float rate);"),
    """How many times a new particle moves. It is 0 at first, so nothing shows until this is set.""",
    ("EmitterParticleLife", None, [(Handle, "emitter"), (c_int, "life")],
        "void EmitterParticleLife(ParticleEmitter* emitter, int life);"),
    """The distance that a new particle covers in one update; 1 at first.""",
    ("EmitterParticleSpeed", None, [(Handle, "emitter"), (c_float, "speed")],
        "void EmitterParticleSpeed(ParticleEmitter* emitter, float speed);"),
    """A world vector that each update adds to every particle's velocity, like gravity.""",
    ("EmitterVector", None, [(Handle, "emitter"), (c_float, "x"), (c_float, "y"), (c_float, "z")],
        "void EmitterVector(ParticleEmitter* emitter, float x, float y, float z);"),
    """Each component of the launch velocity varies by up to half of this either way, drawn with rand().""",
    ("EmitterVariance", None, [(Handle, "emitter"), (c_float, "variance")],
        "void EmitterVariance(ParticleEmitter* emitter, float variance);"),
    """Called before each move of each particle with its remaining life, which counts down to 1; null for none. It
    may change or free the particle, the emitter or any other entity, but must not call UpdateWorld.""",
    ("EmitterParticleFunction", None, [(Handle, "emitter"), (CFUNCTYPE(None, Handle, c_int), "function")],
        "void EmitterParticleFunction(ParticleEmitter* emitter, void (*function)(Entity*, int));"),
    """How much a point's colour changes over the length of the trail, in -1..1; -1 for all four at first.""",
    ("ParticleColor", None, [(Handle, "sprite"), (c_float, "red"), (c_float, "green"), (c_float, "blue"),
        (c_float, "alpha")],
        "void ParticleColor(Sprite* sprite, float red, float green, float blue, float alpha);"),
    """Each draw drops the oldest 1 / length of the points, rounded down. 1 (the default) or less is no trail.""",
    ("ParticleTrail", None, [(Handle, "sprite"), (c_int, "length")],
        "void ParticleTrail(Sprite* sprite, int length);"),
    """How far the trail drifts at each draw. Unlike everywhere else, positive z is toward the world's -z.""",
    ("ParticleVector", None, [(Handle, "sprite"), (c_float, "x"), (c_float, "y"), (c_float, "z")],
        "void ParticleVector(Sprite* sprite, float x, float y, float z);"),
    # Fluids
    """The surface on which a field, a number at every point of the world, equals a threshold; higher values are
    inside. Each camera builds it anew at every render, from cubes about a twentieth as large as their
    distance. It lies in world space wherever the entity is, is drawn with the entity's brush, and takes world
    x and y as texture coordinates; blended, it is sorted by the centre of its surface. It has no triangles to
    pick or collide with, and a copy is a plain mesh that shows nothing.""",
    ("CreateFluid", Handle, [], "Fluid* CreateFluid(void);"),
    """A fluid's field is at first the sum, over its blobs, of charge / squared distance from the blob's world
    position: one blob is a ball of radius sqrt(charge / threshold). Hidden blobs count too, and a copy joins
    the same fluid. Freeing the fluid leaves its blobs, which then do nothing.""",
    ("CreateBlob", Handle, [(Handle, "fluid"), (c_float, "charge"), (Handle, "parent", None)],
        "Blob* CreateBlob(Fluid* fluid, float charge, Entity* parent);"),
    """Takes the field from a function of world x, y and z; null goes back to the array or the blobs. RenderWorld
    calls it tens of thousands of times. It must not render or free anything.""",
    ("FluidFunction", None, [(Handle, "fluid"), (CFUNCTYPE(c_float, c_float, c_float, c_float), "function")],
        "void FluidFunction(Fluid* fluid, float (*function)(float, float, float));"),
    """Takes the field from array[i + width * (j + height * k)], which lies at (i, j, k) in the fluid's own space:
    moving, turning or scaling the fluid places the grid. Values are interpolated between the samples, and 0
    from one step outside them. The array stays the host's and is read at every render, so keep it alive.""",
    ("FluidArray", None, [(Handle, "fluid"), (POINTER(c_float), "array"), (c_int, "width"), (c_int, "height"),
        (c_int, "depth")], "void FluidArray(Fluid* fluid, float* array, int width, int height, int depth);"),
    """0.5 at first.""",
    ("FluidThreshold", None, [(Handle, "fluid"), (c_float, "threshold")],
        "void FluidThreshold(Fluid* fluid, float threshold);"),
    # Voxel sprites
    """Shows 3D materials in the cube -1..1, as 2 * half_slices + 1 slices across whichever of its axes points
    most nearly at the camera. half_slices is 1..8191; any other number shows nothing. Each sixteenth of the
    camera's far range halves the slices. They are lit, take the entity's colour, alpha and blend mode, and are
    drawn from -1 to 1 whichever end is nearer, so masked or additive materials look best. A copy is a plain
    mesh, and no voxel sprite.""",
    ("CreateVoxelSprite", Handle, [(c_int, "half_slices"), (Handle, "parent", None)],
        "VoxelSprite* CreateVoxelSprite(int half_slices, Entity* parent);"),
    """Adds a material from LoadMaterial as the next of up to eight layers; a ninth or null is ignored. A tile's
    columns run along x, its rows from the top along y, and the tiles along z. TextureBlend applies, as do the
    flags 4, masked, and 8, without which voxels have hard edges.""",
    ("VoxelSpriteMaterial", None, [(Handle, "vsprite"), (Handle, "material")],
        "void VoxelSpriteMaterial(VoxelSprite* vsprite, Material* material);"),
    # User data
    """One pointer of the host's own on each object, which the library stores and never follows. It is null in
    a new object and in a copy. The handle must be of the kind that the command names. Kinds that build on
    another have both pointers, independently: sprites, fluids and voxel sprites also have a mesh's, and
    geospheres and octrees a terrain's.""",
    ("ActSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")],
        "void ActSetUserdata(Action* handle, void* data);"),
    ("ActGetUserdata", c_void_p, [(Handle, "handle")], "void* ActGetUserdata(Action* handle);"),
    ("BoneSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")],
        "void BoneSetUserdata(Bone* handle, void* data);"),
    ("BoneGetUserdata", c_void_p, [(Handle, "handle")], "void* BoneGetUserdata(Bone* handle);"),
    ("BrushSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")],
        "void BrushSetUserdata(Brush* handle, void* data);"),
    ("BrushGetUserdata", c_void_p, [(Handle, "handle")], "void* BrushGetUserdata(Brush* handle);"),
    ("ConstraintSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")],
        "void ConstraintSetUserdata(Constraint* handle, void* data);"),
    ("ConstraintGetUserdata", c_void_p, [(Handle, "handle")], "void* ConstraintGetUserdata(Constraint* handle);"),
    ("CameraSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")],
        "void CameraSetUserdata(Camera* handle, void* data);"),
    ("CameraGetUserdata", c_void_p, [(Handle, "handle")], "void* CameraGetUserdata(Camera* handle);"),
    ("GeosphereSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")],
        "void GeosphereSetUserdata(Geosphere* handle, void* data);"),
    ("GeosphereGetUserdata", c_void_p, [(Handle, "handle")], "void* GeosphereGetUserdata(Geosphere* handle);"),
    ("BlobSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")],
        "void BlobSetUserdata(Blob* handle, void* data);"),
    ("BlobGetUserdata", c_void_p, [(Handle, "handle")], "void* BlobGetUserdata(Blob* handle);"),
    ("FluidSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")],
        "void FluidSetUserdata(Fluid* handle, void* data);"),
    ("FluidGetUserdata", c_void_p, [(Handle, "handle")], "void* FluidGetUserdata(Fluid* handle);"),
    ("LightSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")],
        "void LightSetUserdata(Light* handle, void* data);"),
    ("LightGetUserdata", c_void_p, [(Handle, "handle")], "void* LightGetUserdata(Light* handle);"),
    ("MeshSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")],
        "void MeshSetUserdata(Mesh* handle, void* data);"),
    ("MeshGetUserdata", c_void_p, [(Handle, "handle")], "void* MeshGetUserdata(Mesh* handle);"),
    ("OctreeSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")],
        "void OctreeSetUserdata(OcTree* handle, void* data);"),
    ("OctreeGetUserdata", c_void_p, [(Handle, "handle")], "void* OctreeGetUserdata(OcTree* handle);"),
    ("EmitterSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")],
        "void EmitterSetUserdata(ParticleEmitter* handle, void* data);"),
    ("EmitterGetUserdata", c_void_p, [(Handle, "handle")], "void* EmitterGetUserdata(ParticleEmitter* handle);"),
    ("RigidBodySetUserdata", None, [(Handle, "handle"), (c_void_p, "data")],
        "void RigidBodySetUserdata(RigidBody* handle, void* data);"),
    ("RigidBodyGetUserdata", c_void_p, [(Handle, "handle")], "void* RigidBodyGetUserdata(RigidBody* handle);"),
    ("PivotSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")],
        "void PivotSetUserdata(Pivot* handle, void* data);"),
    ("PivotGetUserdata", c_void_p, [(Handle, "handle")], "void* PivotGetUserdata(Pivot* handle);"),
    ("PostFXSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")],
        "void PostFXSetUserdata(PostFX* handle, void* data);"),
    ("PostFXGetUserdata", c_void_p, [(Handle, "handle")], "void* PostFXGetUserdata(PostFX* handle);"),
    ("ShaderSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")],
        "void ShaderSetUserdata(Shader* handle, void* data);"),
    ("ShaderGetUserdata", c_void_p, [(Handle, "handle")], "void* ShaderGetUserdata(Shader* handle);"),
    ("ShadowObjectSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")],
        "void ShadowObjectSetUserdata(ShadowObject* handle, void* data);"),
    ("ShadowObjectGetUserdata", c_void_p, [(Handle, "handle")],
        "void* ShadowObjectGetUserdata(ShadowObject* handle);"),
    ("SpriteSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")],
        "void SpriteSetUserdata(Sprite* handle, void* data);"),
    ("SpriteGetUserdata", c_void_p, [(Handle, "handle")], "void* SpriteGetUserdata(Sprite* handle);"),
    ("StencilSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")],
        "void StencilSetUserdata(Stencil* handle, void* data);"),
    ("StencilGetUserdata", c_void_p, [(Handle, "handle")], "void* StencilGetUserdata(Stencil* handle);"),
    ("SurfaceSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")],
        "void SurfaceSetUserdata(Surface* handle, void* data);"),
    ("SurfaceGetUserdata", c_void_p, [(Handle, "handle")], "void* SurfaceGetUserdata(Surface* handle);"),
    ("TerrainSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")],
        "void TerrainSetUserdata(Terrain* handle, void* data);"),
    ("TerrainGetUserdata", c_void_p, [(Handle, "handle")], "void* TerrainGetUserdata(Terrain* handle);"),
    ("TextureSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")],
        "void TextureSetUserdata(Texture* handle, void* data);"),
    ("TextureGetUserdata", c_void_p, [(Handle, "handle")], "void* TextureGetUserdata(Texture* handle);"),
    ("VoxelSpriteSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")],
        "void VoxelSpriteSetUserdata(VoxelSprite* handle, void* data);"),
    ("VoxelSpriteGetUserdata", c_void_p, [(Handle, "handle")],
        "void* VoxelSpriteGetUserdata(VoxelSprite* handle);"),
]


def library_names():
    """The file name of the library for the running Python, and the name that ctypes.util.find_library takes."""
    if os.name == "nt":
        return "Veltrim-64.dll", "Veltrim-64"
    bits = 8 * struct.calcsize("P")
    return f"libveltrim-{bits}.so", f"veltrim-{bits}"


def built_library():
    """The library that this checkout builds for the running Python, or None when this file is not in one."""
    here = Path(__file__).resolve().parent
    root = here.parent.parent
    if here != root / "examples/python" or not (root / "include/veltrim.h").is_file():
        return None
    if os.name == "nt":
        return root / "build/windows/Veltrim-64.dll"
    if struct.calcsize("P") == 4:
        return root / "build/linux32/libveltrim-32.so"
    return root / "build/release/libveltrim-64.so"


def load(path=None):
    """The commands of the library at `path`, a str or an os.PathLike. Without one, those of the first library
    that is found where the module's first lines say; if none is, an OSError lists the places tried."""
    if path is not None:
        return Commands(CDLL(os.fspath(path)))
    return Commands(_find_library())


def _find_library():
    tried = []
    built = built_library()
    if built is not None and not built.is_file():
        tried.append(f"{built}, this checkout's build: not built")
    elif built is not None:
        try:
            return CDLL(str(built))
        except OSError as error:
            tried.append(f"{built}, this checkout's build: {error}")

    file_name, short_name = library_names()
    try:
        return CDLL(file_name)
    except OSError as error:
        search = f"LD_LIBRARY_PATH {os.environ.get('LD_LIBRARY_PATH') or 'not set'}"
        if os.name == "nt":
            search = "the DLL search path"
        tried.append(f"{file_name}, through the system's loader ({search}): {error}")

    found = ctypes.util.find_library(short_name)
    if found is None:
        tried.append(f"ctypes.util.find_library({short_name!r}): found nothing")
    else:
        try:
            return CDLL(found)
        except OSError as error:
            tried.append(f"{found}, from ctypes.util.find_library({short_name!r}): {error}")
    places = "".join(f"\n- {place}" for place in tried)
    raise OSError(f"found no Veltrim library; pass its path to load(). Tried:{places}")


def _none_for_null(result, function, arguments):
    return result if result.value else None


def _as_str(result, function, arguments):
    return result.decode("utf-8", "surrogateescape")


def _takes(least, most):
    """How many arguments a command takes, in the words of Python's own errors."""
    if most == 0:
        return "takes no arguments"
    if least == most:
        return f"takes exactly {most} argument{'s' if most > 1 else ''}"
    return f"takes from {least} to {most} arguments"


def _key(value):
    """Stands for an argument in the key under which a callback is kept."""
    if isinstance(value, c_void_p):
        return value.value
    try:
        hash(value)
        return value
    except TypeError:
        return id(value)


class Commands:
    """Every command of the header, as a method of the same name."""

    def __init__(self, library):
        self._library = library
        self._callbacks = {}
        about = ""
        for entry in COMMANDS:
            if isinstance(entry, str):
                about = entry.replace("\n    ", "\n")  # the table's indent, which the header lacks
            else:
                setattr(self, entry[0], self._command(*entry, about))

    def _command(self, name, result, parameters, declaration, about):
        function = getattr(self._library, name)
        kinds = [kind for kind, *_ in parameters]
        function.argtypes = kinds
        function.restype = c_char_p if result is Text else result
        if result is Handle:
            function.errcheck = _none_for_null
        elif result is Text:
            function.errcheck = _as_str

        defaults = tuple(default for _, _, *default in parameters for default in default)
        callbacks = [index for index, kind in enumerate(kinds) if hasattr(kind, "_flags_")]
        most = len(parameters)
        takes = _takes(most - len(defaults), most)

        # ctypes itself would send extra arguments on without a word.
        def command(*arguments):
            missing = most - len(arguments)
            if not 0 <= missing <= len(defaults):
                raise TypeError(f"{name}() {takes} ({len(arguments)} given)")
            if missing:
                arguments += defaults[len(defaults) - missing :]
            if callbacks:
                arguments = self._keep(name, arguments, callbacks, kinds)
            return function(*arguments)

        command.__name__ = command.__qualname__ = name
        command.__doc__ = f"{declaration}\n\n{about}" if about else declaration
        command.__signature__ = inspect.Signature(
            [
                inspect.Parameter(parameter[1], inspect.Parameter.POSITIONAL_ONLY, default=parameter[2])
                if len(parameter) > 2
                else inspect.Parameter(parameter[1], inspect.Parameter.POSITIONAL_ONLY)
                for parameter in parameters
            ]
        )
        return command

    def _keep(self, name, arguments, callbacks, kinds):
        """Wraps the Python functions among the arguments, and keeps them as long as the library may call them."""
        arguments = list(arguments)
        for index in callbacks:
            value, kind = arguments[index], kinds[index]
            if value is None:
                arguments[index] = kind()  # a null pointer
            elif not isinstance(value, kind):
                arguments[index] = kind(value)
        others = tuple(_key(value) for index, value in enumerate(arguments) if index not in callbacks)
        self._callbacks[(name,) + others] = [arguments[index] for index in callbacks]
        return arguments
