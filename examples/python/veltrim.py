# Made by scripts/list-commands from include/veltrim.h and scripts/python_module.template: edit those, then
# run the script.
"""Veltrim's commands for Python, each with the argument and result types that include/veltrim.h gives it.

    import veltrim

    v = veltrim.load()  # or veltrim.load("path/to/libveltrim-64.so")
    ball = v.CreatePivot()
    v.PositionEntity(ball, 0, 5, 0)

The commands, their names and their order of arguments are those of the header, which is the manual; this
module adds none. load() finds the library of the build beside this file when no path is given.

- Numbers become the C type that the header gives, so an int may be passed where a float is wanted.
- A handle comes back as a Handle, which keeps the whole address and compares equal to another Handle of
  the same object. Null comes back as None, and None may be passed for null.
- A string may be passed as str, which is sent as UTF-8, or as bytes. A string result is a str.
- A callback may be any Python function. The module keeps it alive until the same command is called again
  with the same other arguments, which replaces it.
- A pointer to floats, ints or bytes takes a ctypes array, such as (ctypes.c_float * 3)(). A pointer result
  (EntityMatrix, for one) is a ctypes pointer, to be indexed. User data is a plain int, or None.
- A run of trailing arguments may be left off where 0 or null is their usual value: `parent` (null, the top
  level), the flags `global` and `recursive` (0), `frame` and `coord_set` (0). `global` is `global_` here.
"""

import inspect
import os
import struct
from ctypes import CDLL, CFUNCTYPE, POINTER, c_char_p, c_float, c_int, c_ubyte, c_void_p
from pathlib import Path

__all__ = ["Handle", "Text", "load"]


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


COMMANDS = [
    # World
    ("Graphics3D", None, [(c_int, "width"), (c_int, "height")]),
    ("AntiAlias", None, [(c_int, "enable")]),
    ("Wireframe", None, [(c_int, "enable")]),
    ("AmbientLight", None, [(c_float, "red"), (c_float, "green"), (c_float, "blue")]),
    ("ClearWorld", None, [(c_int, "entities"), (c_int, "textures")]),
    ("UpdateWorld", None, [(c_float, "anim_speed")]),
    ("RenderWorld", None, []),
    ("PreUpdateCalback", None, [(CFUNCTYPE(None, c_void_p), "callback"), (c_void_p, "data")]),
    ("PostUpdateCalback", None, [(CFUNCTYPE(None, c_void_p), "callback"), (c_void_p, "data")]),
    ("PreRenderCalback", None, [(CFUNCTYPE(None, c_void_p), "callback"), (c_void_p, "data")]),
    ("PostRenderCalback", None, [(CFUNCTYPE(None, c_void_p), "callback"), (c_void_p, "data")]),
    # Entity tree
    ("CreatePivot", Handle, [(Handle, "parent", None)]),
    ("CopyEntity", Handle, [(Handle, "ent"), (Handle, "parent", None)]),
    ("FreeEntity", None, [(Handle, "ent")]),
    ("GetParentEntity", Handle, [(Handle, "ent")]),
    ("CountChildren", c_int, [(Handle, "ent")]),
    ("GetChild", Handle, [(Handle, "ent"), (c_int, "index")]),
    ("FindChild", Handle, [(Handle, "ent"), (Text, "name")]),
    ("NameEntity", None, [(Handle, "ent"), (Text, "name")]),
    ("EntityName", Text, [(Handle, "ent")]),
    ("EntityClass", Text, [(Handle, "ent")]),
    ("HideEntity", None, [(Handle, "ent")]),
    ("ShowEntity", None, [(Handle, "ent")]),
    ("EntityHidden", c_int, [(Handle, "ent")]),
    ("EntityParent", None, [(Handle, "ent"), (Handle, "parent", None), (c_int, "global_", 0)]),
    # Entity movement
    ("PositionEntity", None, [(Handle, "ent"), (c_float, "x"), (c_float, "y"), (c_float, "z"),
        (c_int, "global_", 0)]),
    ("PositionEntityVector", None, [(Handle, "ent"), (POINTER(c_float), "position"), (c_int, "global_", 0)]),
    ("EntityPositionVector", None, [(Handle, "ent"), (POINTER(c_float), "position"), (c_int, "global_", 0)]),
    ("MoveEntity", None, [(Handle, "ent"), (c_float, "x"), (c_float, "y"), (c_float, "z")]),
    ("TranslateEntity", None, [(Handle, "ent"), (c_float, "x"), (c_float, "y"), (c_float, "z"),
        (c_int, "global_", 0)]),
    ("RotateEntity", None, [(Handle, "ent"), (c_float, "pitch"), (c_float, "yaw"), (c_float, "roll"),
        (c_int, "global_", 0)]),
    ("TurnEntity", None, [(Handle, "ent"), (c_float, "pitch"), (c_float, "yaw"), (c_float, "roll"),
        (c_int, "global_", 0)]),
    ("ScaleEntity", None, [(Handle, "ent"), (c_float, "x"), (c_float, "y"), (c_float, "z"), (c_int, "global_", 0)]),
    ("PointEntity", None, [(Handle, "ent"), (Handle, "target"), (c_float, "roll")]),
    ("AlignToVector", None, [(Handle, "ent"), (c_float, "x"), (c_float, "y"), (c_float, "z"), (c_int, "axis"),
        (c_float, "rate")]),
    ("TransformEntity", None, [(Handle, "ent"), (POINTER(c_float), "matrix")]),
    ("EntityTransform", None, [(Handle, "ent"), (POINTER(c_float), "matrix")]),
    ("EntityMatrix", POINTER(c_float), [(Handle, "ent")]),
    # Entity queries
    ("EntityX", c_float, [(Handle, "ent"), (c_int, "global_", 0)]),
    ("EntityY", c_float, [(Handle, "ent"), (c_int, "global_", 0)]),
    ("EntityZ", c_float, [(Handle, "ent"), (c_int, "global_", 0)]),
    ("EntityPitch", c_float, [(Handle, "ent"), (c_int, "global_", 0)]),
    ("EntityYaw", c_float, [(Handle, "ent"), (c_int, "global_", 0)]),
    ("EntityRoll", c_float, [(Handle, "ent"), (c_int, "global_", 0)]),
    ("EntityScaleX", c_float, [(Handle, "ent"), (c_int, "global_", 0)]),
    ("EntityScaleY", c_float, [(Handle, "ent"), (c_int, "global_", 0)]),
    ("EntityScaleZ", c_float, [(Handle, "ent"), (c_int, "global_", 0)]),
    ("EntityDistance", c_float, [(Handle, "ent"), (Handle, "other")]),
    ("DeltaPitch", c_float, [(Handle, "ent"), (Handle, "target")]),
    ("DeltaYaw", c_float, [(Handle, "ent"), (Handle, "target")]),
    ("VectorPitch", c_float, [(c_float, "x"), (c_float, "y"), (c_float, "z")]),
    ("VectorYaw", c_float, [(c_float, "x"), (c_float, "y"), (c_float, "z")]),
    ("TFormPoint", None, [(c_float, "x"), (c_float, "y"), (c_float, "z"), (Handle, "src"), (Handle, "dest")]),
    ("TFormVector", None, [(c_float, "x"), (c_float, "y"), (c_float, "z"), (Handle, "src"), (Handle, "dest")]),
    ("TFormNormal", None, [(c_float, "x"), (c_float, "y"), (c_float, "z"), (Handle, "src"), (Handle, "dest")]),
    ("TFormedX", c_float, []),
    ("TFormedY", c_float, []),
    ("TFormedZ", c_float, []),
    # Entity appearance
    ("EntityColor", None, [(Handle, "ent"), (c_float, "red"), (c_float, "green"), (c_float, "blue"),
        (c_int, "recursive", 0)]),
    ("EntityColor2", None, [(Handle, "ent"), (c_float, "red"), (c_float, "green"), (c_float, "blue"),
        (c_float, "alpha"), (c_int, "recursive", 0)]),
    ("EntityRed", None, [(Handle, "ent"), (c_float, "red"), (c_int, "recursive", 0)]),
    ("EntityGreen", None, [(Handle, "ent"), (c_float, "green"), (c_int, "recursive", 0)]),
    ("EntityBlue", None, [(Handle, "ent"), (c_float, "blue"), (c_int, "recursive", 0)]),
    ("EntityAlpha", None, [(Handle, "ent"), (c_float, "alpha"), (c_int, "recursive", 0)]),
    ("EntityShininess", None, [(Handle, "ent"), (c_float, "shininess"), (c_int, "recursive", 0)]),
    ("EntityBlend", None, [(Handle, "ent"), (c_int, "blend"), (c_int, "recursive", 0)]),
    ("EntityFX", None, [(Handle, "ent"), (c_int, "fx"), (c_int, "recursive", 0)]),
    ("EntityTexture", None, [(Handle, "ent"), (Handle, "tex"), (c_int, "frame"), (c_int, "index"),
        (c_int, "recursive", 0)]),
    ("PaintEntity", None, [(Handle, "ent"), (Handle, "brush")]),
    ("GetEntityBrush", Handle, [(Handle, "ent")]),
    ("EntityOrder", None, [(Handle, "ent"), (c_int, "order"), (c_int, "recursive", 0)]),
    # Cameras
    ("CreateCamera", Handle, [(Handle, "parent", None)]),
    ("CameraViewport", None, [(Handle, "cam"), (c_int, "x"), (c_int, "y"), (c_int, "width"), (c_int, "height")]),
    ("CameraClsColor", None, [(Handle, "cam"), (c_float, "red"), (c_float, "green"), (c_float, "blue")]),
    ("CameraClsMode", None, [(Handle, "cam"), (c_int, "cls_color"), (c_int, "cls_zbuffer")]),
    ("CameraRange", None, [(Handle, "cam"), (c_float, "near_range"), (c_float, "far_range")]),
    ("CameraZoom", None, [(Handle, "cam"), (c_float, "zoom")]),
    ("CameraProjMode", None, [(Handle, "cam"), (c_int, "mode")]),
    ("CameraFogMode", None, [(Handle, "cam"), (c_int, "mode")]),
    ("CameraFogColor", None, [(Handle, "cam"), (c_float, "red"), (c_float, "green"), (c_float, "blue")]),
    ("CameraFogRange", None, [(Handle, "cam"), (c_float, "near_range"), (c_float, "far_range")]),
    ("CameraProject", None, [(Handle, "cam"), (c_float, "x"), (c_float, "y"), (c_float, "z")]),
    ("ProjectedX", c_float, []),
    ("ProjectedY", c_float, []),
    ("ProjectedZ", c_float, []),
    ("CameraProjMatrix", POINTER(c_float), [(Handle, "cam")]),
    ("EntityInView", c_int, [(Handle, "ent"), (Handle, "cam")]),
    # Lights
    ("CreateLight", Handle, [(c_int, "light_type"), (Handle, "parent", None)]),
    ("LightColor", None, [(Handle, "light"), (c_float, "red"), (c_float, "green"), (c_float, "blue")]),
    ("LightRange", None, [(Handle, "light"), (c_float, "range")]),
    ("LightConeAngles", None, [(Handle, "light"), (c_float, "inner_angle"), (c_float, "outer_angle")]),
    # Actions
    ("ActMoveBy", Handle, [(Handle, "ent"), (c_float, "x"), (c_float, "y"), (c_float, "z"), (c_float, "rate")]),
    ("ActTurnBy", Handle, [(Handle, "ent"), (c_float, "pitch"), (c_float, "yaw"), (c_float, "roll"),
        (c_float, "rate")]),
    ("ActVector", Handle, [(Handle, "ent"), (c_float, "x"), (c_float, "y"), (c_float, "z")]),
    ("ActMoveTo", Handle, [(Handle, "ent"), (c_float, "x"), (c_float, "y"), (c_float, "z"), (c_float, "rate")]),
    ("ActTurnTo", Handle, [(Handle, "ent"), (c_float, "pitch"), (c_float, "yaw"), (c_float, "roll"),
        (c_float, "rate")]),
    ("ActScaleTo", Handle, [(Handle, "ent"), (c_float, "x"), (c_float, "y"), (c_float, "z"), (c_float, "rate")]),
    ("ActFadeTo", Handle, [(Handle, "ent"), (c_float, "alpha"), (c_float, "rate")]),
    ("ActTintTo", Handle, [(Handle, "ent"), (c_float, "red"), (c_float, "green"), (c_float, "blue"),
        (c_float, "rate")]),
    ("ActTrackByPoint", Handle, [(Handle, "ent"), (Handle, "target"), (c_float, "x"), (c_float, "y"),
        (c_float, "z"), (c_float, "rate")]),
    ("ActTrackByDistance", Handle, [(Handle, "ent"), (Handle, "target"), (c_float, "distance"), (c_float, "rate")]),
    ("ActNewtonian", Handle, [(Handle, "ent"), (c_float, "rate")]),
    ("AppendAction", None, [(Handle, "action"), (Handle, "next")]),
    ("FreeAction", None, [(Handle, "action")]),
    # Meshes
    ("CreateMesh", Handle, [(Handle, "parent", None)]),
    ("CreateCube", Handle, [(Handle, "parent", None)]),
    ("CreateSphere", Handle, [(c_int, "segments"), (Handle, "parent", None)]),
    ("CreateCylinder", Handle, [(c_int, "segments"), (c_int, "solid"), (Handle, "parent", None)]),
    ("CreateCone", Handle, [(c_int, "segments"), (c_int, "solid"), (Handle, "parent", None)]),
    ("CreatePlane", Handle, [(Handle, "parent", None)]),
    ("CreateQuad", Handle, [(Handle, "parent", None)]),
    ("CopyMesh", Handle, [(Handle, "mesh"), (Handle, "parent", None)]),
    ("RepeatMesh", Handle, [(Handle, "mesh"), (Handle, "parent", None)]),
    ("AddMesh", None, [(Handle, "mesh"), (Handle, "dest")]),
    ("CountSurfaces", c_int, [(Handle, "mesh")]),
    ("GetSurface", Handle, [(Handle, "mesh"), (c_int, "index")]),
    ("MeshWidth", c_float, [(Handle, "mesh")]),
    ("MeshHeight", c_float, [(Handle, "mesh")]),
    ("MeshDepth", c_float, [(Handle, "mesh")]),
    ("MeshCullRadius", None, [(Handle, "mesh"), (c_float, "radius")]),
    ("FitMesh", None, [(Handle, "mesh"), (c_float, "x"), (c_float, "y"), (c_float, "z"), (c_float, "width"),
        (c_float, "height"), (c_float, "depth"), (c_int, "uniform")]),
    ("PositionMesh", None, [(Handle, "mesh"), (c_float, "x"), (c_float, "y"), (c_float, "z")]),
    ("RotateMesh", None, [(Handle, "mesh"), (c_float, "pitch"), (c_float, "yaw"), (c_float, "roll")]),
    ("ScaleMesh", None, [(Handle, "mesh"), (c_float, "x"), (c_float, "y"), (c_float, "z")]),
    ("FlipMesh", None, [(Handle, "mesh")]),
    ("PaintMesh", None, [(Handle, "mesh"), (Handle, "brush")]),
    ("MeshColor", None, [(Handle, "mesh"), (c_float, "red"), (c_float, "green"), (c_float, "blue"),
        (c_float, "alpha")]),
    ("MeshRed", None, [(Handle, "mesh"), (c_float, "red")]),
    ("MeshGreen", None, [(Handle, "mesh"), (c_float, "green")]),
    ("MeshBlue", None, [(Handle, "mesh"), (c_float, "blue")]),
    ("MeshAlpha", None, [(Handle, "mesh"), (c_float, "alpha")]),
    ("UpdateNormals", None, [(Handle, "ent")]),
    ("MeshUpdateNormals", None, [(Handle, "mesh")]),
    # Surfaces
    ("CreateSurface", Handle, [(Handle, "mesh"), (Handle, "brush")]),
    ("AddVertex", c_int, [(Handle, "surf"), (c_float, "x"), (c_float, "y"), (c_float, "z"), (c_float, "u"),
        (c_float, "v"), (c_float, "w")]),
    ("AddTriangle", c_int, [(Handle, "surf"), (c_int, "vert0"), (c_int, "vert1"), (c_int, "vert2")]),
    ("ClearSurface", None, [(Handle, "surf"), (c_int, "vertices"), (c_int, "triangles")]),
    ("CountVertices", c_int, [(Handle, "surf")]),
    ("CountTriangles", c_int, [(Handle, "surf")]),
    ("TriangleVertex", c_int, [(Handle, "surf"), (c_int, "triangle"), (c_int, "corner")]),
    ("VertexCoords", None, [(Handle, "surf"), (c_int, "vid"), (c_float, "x"), (c_float, "y"), (c_float, "z")]),
    ("VertexNormal", None, [(Handle, "surf"), (c_int, "vid"), (c_float, "nx"), (c_float, "ny"), (c_float, "nz")]),
    ("VertexColor", None, [(Handle, "surf"), (c_int, "vid"), (c_float, "red"), (c_float, "green"),
        (c_float, "blue"), (c_float, "alpha")]),
    ("VertexTexCoords", None, [(Handle, "surf"), (c_int, "vid"), (c_float, "u"), (c_float, "v"), (c_float, "w"),
        (c_int, "coord_set", 0)]),
    ("VertexX", c_float, [(Handle, "surf"), (c_int, "vid")]),
    ("VertexY", c_float, [(Handle, "surf"), (c_int, "vid")]),
    ("VertexZ", c_float, [(Handle, "surf"), (c_int, "vid")]),
    ("VertexNX", c_float, [(Handle, "surf"), (c_int, "vid")]),
    ("VertexNY", c_float, [(Handle, "surf"), (c_int, "vid")]),
    ("VertexNZ", c_float, [(Handle, "surf"), (c_int, "vid")]),
    ("VertexRed", c_float, [(Handle, "surf"), (c_int, "vid")]),
    ("VertexGreen", c_float, [(Handle, "surf"), (c_int, "vid")]),
    ("VertexBlue", c_float, [(Handle, "surf"), (c_int, "vid")]),
    ("VertexAlpha", c_float, [(Handle, "surf"), (c_int, "vid")]),
    ("VertexU", c_float, [(Handle, "surf"), (c_int, "vid"), (c_int, "coord_set", 0)]),
    ("VertexV", c_float, [(Handle, "surf"), (c_int, "vid"), (c_int, "coord_set", 0)]),
    ("VertexW", c_float, [(Handle, "surf"), (c_int, "vid"), (c_int, "coord_set", 0)]),
    ("UpdateTexCoords", None, [(Handle, "surf")]),
    ("PaintSurface", None, [(Handle, "surf"), (Handle, "brush")]),
    ("GetSurfaceBrush", Handle, [(Handle, "surf")]),
    # Brushes
    ("CreateBrush", Handle, [(c_float, "red"), (c_float, "green"), (c_float, "blue")]),
    ("LoadBrush", Handle, [(Text, "file"), (c_int, "flags"), (c_float, "u_scale"), (c_float, "v_scale")]),
    ("FreeBrush", None, [(Handle, "brush")]),
    ("BrushColor", None, [(Handle, "brush"), (c_float, "red"), (c_float, "green"), (c_float, "blue")]),
    ("BrushAlpha", None, [(Handle, "brush"), (c_float, "alpha")]),
    ("BrushShininess", None, [(Handle, "brush"), (c_float, "shininess")]),
    ("BrushBlend", None, [(Handle, "brush"), (c_int, "blend")]),
    ("BrushFX", None, [(Handle, "brush"), (c_int, "fx")]),
    ("BrushTexture", None, [(Handle, "brush"), (Handle, "tex"), (c_int, "frame"), (c_int, "index")]),
    ("GetBrushTexture", Handle, [(Handle, "brush"), (c_int, "index")]),
    # Textures
    ("LoadTexture", Handle, [(Text, "file"), (c_int, "flags")]),
    ("LoadAnimTexture", Handle, [(Text, "file"), (c_int, "flags"), (c_int, "frame_width"), (c_int, "frame_height"),
        (c_int, "first_frame"), (c_int, "frame_count")]),
    ("CreateTexture", Handle, [(c_int, "width"), (c_int, "height"), (c_int, "flags")]),
    ("FreeTexture", None, [(Handle, "tex")]),
    ("TextureFilter", None, [(Text, "match_text"), (c_int, "flags")]),
    ("ClearTextureFilters", None, []),
    ("TextureName", Text, [(Handle, "tex")]),
    ("TextureWidth", c_int, [(Handle, "tex")]),
    ("TextureHeight", c_int, [(Handle, "tex")]),
    ("TextureBlend", None, [(Handle, "tex"), (c_int, "blend")]),
    ("TextureCoords", None, [(Handle, "tex"), (c_int, "coord_set", 0)]),
    ("ScaleTexture", None, [(Handle, "tex"), (c_float, "u_scale"), (c_float, "v_scale")]),
    ("PositionTexture", None, [(Handle, "tex"), (c_float, "u"), (c_float, "v")]),
    ("RotateTexture", None, [(Handle, "tex"), (c_float, "angle")]),
    ("SetCubeFace", None, [(Handle, "tex"), (c_int, "face")]),
    ("SetCubeMode", None, [(Handle, "tex"), (c_int, "mode")]),
    # Model files
    ("LoadMesh", Handle, [(Text, "file"), (Handle, "parent", None)]),
    ("LoadAnimMesh", Handle, [(Text, "file"), (Handle, "parent", None)]),
    # Bones and animation
    ("CreateBone", Handle, [(Handle, "mesh"), (Handle, "parent", None)]),
    ("SkinMesh", None, [(Handle, "mesh"), (c_int, "surf_index"), (c_int, "vid"), (c_int, "bone1"),
        (c_float, "weight1"), (c_int, "bone2"), (c_float, "weight2"), (c_int, "bone3"), (c_float, "weight3"),
        (c_int, "bone4"), (c_float, "weight4")]),
    ("Animate", None, [(Handle, "ent"), (c_int, "mode"), (c_float, "speed"), (c_int, "seq"), (c_int, "trans")]),
    ("Animating", c_int, [(Handle, "ent")]),
    ("AnimSeq", c_int, [(Handle, "ent")]),
    ("AnimLength", c_int, [(Handle, "ent")]),
    ("AnimTime", c_float, [(Handle, "ent")]),
    ("SetAnimTime", None, [(Handle, "ent"), (c_float, "time"), (c_int, "seq")]),
    ("AddAnimSeq", c_int, [(Handle, "ent"), (c_int, "length")]),
    ("ExtractAnimSeq", c_int, [(Handle, "ent"), (c_int, "first_frame"), (c_int, "last_frame"), (c_int, "seq")]),
    ("LoadAnimSeq", c_int, [(Handle, "ent"), (Text, "file")]),
    ("SetAnimKey", None, [(Handle, "ent"), (c_float, "frame"), (c_int, "pos_key"), (c_int, "rot_key"),
        (c_int, "scale_key")]),
    # Collisions
    ("Collisions", None, [(c_int, "src_type"), (c_int, "dest_type"), (c_int, "method"), (c_int, "response")]),
    ("ClearCollisions", None, []),
    ("EntityType", None, [(Handle, "ent"), (c_int, "type"), (c_int, "recursive", 0)]),
    ("GetEntityType", c_int, [(Handle, "ent")]),
    ("EntityRadius", None, [(Handle, "ent"), (c_float, "radius_x"), (c_float, "radius_y")]),
    ("EntityBox", None, [(Handle, "ent"), (c_float, "x"), (c_float, "y"), (c_float, "z"), (c_float, "width"),
        (c_float, "height"), (c_float, "depth")]),
    ("ResetEntity", None, [(Handle, "ent")]),
    ("CountCollisions", c_int, [(Handle, "ent")]),
    ("CollisionX", c_float, [(Handle, "ent"), (c_int, "index")]),
    ("CollisionY", c_float, [(Handle, "ent"), (c_int, "index")]),
    ("CollisionZ", c_float, [(Handle, "ent"), (c_int, "index")]),
    ("CollisionNX", c_float, [(Handle, "ent"), (c_int, "index")]),
    ("CollisionNY", c_float, [(Handle, "ent"), (c_int, "index")]),
    ("CollisionNZ", c_float, [(Handle, "ent"), (c_int, "index")]),
    ("CollisionTime", c_float, [(Handle, "ent"), (c_int, "index")]),
    ("CollisionEntity", Handle, [(Handle, "ent"), (c_int, "index")]),
    ("CollisionSurface", Handle, [(Handle, "ent"), (c_int, "index")]),
    ("CollisionTriangle", c_int, [(Handle, "ent"), (c_int, "index")]),
    ("EntityCollided", Handle, [(Handle, "ent"), (c_int, "type")]),
    ("MeshesIntersect", c_int, [(Handle, "mesh"), (Handle, "other")]),
    # Picking
    ("EntityPickMode", None, [(Handle, "ent"), (c_int, "pick_mode")]),
    ("CameraPick", Handle, [(Handle, "cam"), (c_float, "x"), (c_float, "y")]),
    ("LinePick", Handle, [(c_float, "x"), (c_float, "y"), (c_float, "z"), (c_float, "dx"), (c_float, "dy"),
        (c_float, "dz"), (c_float, "radius")]),
    ("EntityPick", Handle, [(Handle, "ent"), (c_float, "range")]),
    ("EntityVisible", c_int, [(Handle, "src"), (Handle, "dest")]),
    ("PickedEntity", Handle, []),
    ("PickedX", c_float, []),
    ("PickedY", c_float, []),
    ("PickedZ", c_float, []),
    ("PickedNX", c_float, []),
    ("PickedNY", c_float, []),
    ("PickedNZ", c_float, []),
    ("PickedTime", c_float, []),
    ("PickedSurface", Handle, []),
    ("PickedTriangle", c_int, []),
    # Mesh booleans
    ("MeshCSG", Handle, [(Handle, "mesh_a"), (Handle, "mesh_b"), (c_int, "method")]),
    # Constraints and rigid bodies
    ("CreateConstraint", Handle, [(Handle, "ent1"), (Handle, "ent2"), (c_float, "length")]),
    ("FreeConstraint", None, [(Handle, "constraint")]),
    ("CreateRigidBody", Handle, [(Handle, "body"), (Handle, "p1"), (Handle, "p2"), (Handle, "p3"), (Handle, "p4")]),
    ("FreeRigidBody", None, [(Handle, "body")]),
    # Shaders and 3D materials
    ("LoadShader", Handle, [(Text, "name"), (Text, "vertex_file"), (Text, "fragment_file")]),
    ("CreateShader", Handle, [(Text, "name"), (Text, "vertex_source"), (Text, "fragment_source")]),
    ("LoadShaderVGF", Handle, [(Text, "name"), (Text, "vertex_file"), (Text, "geometry_file"),
        (Text, "fragment_file")]),
    ("CreateShaderVGF", Handle, [(Text, "name"), (Text, "vertex_source"), (Text, "geometry_source"),
        (Text, "fragment_source")]),
    ("ShadeSurface", None, [(Handle, "surf"), (Handle, "shader")]),
    ("ShadeMesh", None, [(Handle, "mesh"), (Handle, "shader")]),
    ("ShadeEntity", None, [(Handle, "ent"), (Handle, "shader")]),
    ("AmbientShader", None, [(Handle, "shader")]),
    ("GetShaderProgram", c_int, [(Handle, "shader")]),
    ("ShaderTexture", None, [(Handle, "shader"), (Handle, "tex"), (Text, "name"), (c_int, "unit"),
        (c_int, "is_3d")]),
    ("ShaderMaterial", None, [(Handle, "shader"), (Handle, "material"), (Text, "name"), (c_int, "unit")]),
    ("LoadMaterial", Handle, [(Text, "file"), (c_int, "flags"), (c_int, "tile_width"), (c_int, "tile_height"),
        (c_int, "first_tile"), (c_int, "tile_count")]),
    ("SetFloat", None, [(Handle, "shader"), (Text, "name"), (c_float, "value")]),
    ("SetFloat2", None, [(Handle, "shader"), (Text, "name"), (c_float, "value1"), (c_float, "value2")]),
    ("SetFloat3", None, [(Handle, "shader"), (Text, "name"), (c_float, "value1"), (c_float, "value2"),
        (c_float, "value3")]),
    ("SetFloat4", None, [(Handle, "shader"), (Text, "name"), (c_float, "value1"), (c_float, "value2"),
        (c_float, "value3"), (c_float, "value4")]),
    ("SetInteger", None, [(Handle, "shader"), (Text, "name"), (c_int, "value")]),
    ("SetInteger2", None, [(Handle, "shader"), (Text, "name"), (c_int, "value1"), (c_int, "value2")]),
    ("SetInteger3", None, [(Handle, "shader"), (Text, "name"), (c_int, "value1"), (c_int, "value2"),
        (c_int, "value3")]),
    ("SetInteger4", None, [(Handle, "shader"), (Text, "name"), (c_int, "value1"), (c_int, "value2"),
        (c_int, "value3"), (c_int, "value4")]),
    ("UseFloat", None, [(Handle, "shader"), (Text, "name"), (POINTER(c_float), "pointer")]),
    ("UseFloat2", None, [(Handle, "shader"), (Text, "name"), (POINTER(c_float), "pointer1"),
        (POINTER(c_float), "pointer2")]),
    ("UseFloat3", None, [(Handle, "shader"), (Text, "name"), (POINTER(c_float), "pointer1"),
        (POINTER(c_float), "pointer2"), (POINTER(c_float), "pointer3")]),
    ("UseFloat4", None, [(Handle, "shader"), (Text, "name"), (POINTER(c_float), "pointer1"),
        (POINTER(c_float), "pointer2"), (POINTER(c_float), "pointer3"), (POINTER(c_float), "pointer4")]),
    ("UseInteger", None, [(Handle, "shader"), (Text, "name"), (POINTER(c_int), "pointer")]),
    ("UseInteger2", None, [(Handle, "shader"), (Text, "name"), (POINTER(c_int), "pointer1"),
        (POINTER(c_int), "pointer2")]),
    ("UseInteger3", None, [(Handle, "shader"), (Text, "name"), (POINTER(c_int), "pointer1"),
        (POINTER(c_int), "pointer2"), (POINTER(c_int), "pointer3")]),
    ("UseInteger4", None, [(Handle, "shader"), (Text, "name"), (POINTER(c_int), "pointer1"),
        (POINTER(c_int), "pointer2"), (POINTER(c_int), "pointer3"), (POINTER(c_int), "pointer4")]),
    ("UseSurface", None, [(Handle, "shader"), (Text, "name"), (Handle, "surf"), (c_int, "kind")]),
    ("UseMatrix", None, [(Handle, "shader"), (Text, "name"), (c_int, "mode")]),
    ("UseEntity", None, [(Handle, "shader"), (Text, "name"), (Handle, "ent"), (c_int, "mode")]),
    ("ShaderFunction", None, [(Handle, "shader"), (CFUNCTYPE(None), "turn_on"), (CFUNCTYPE(None), "turn_off")]),
    # Render to texture
    ("BufferToTex", None, [(Handle, "tex"), (POINTER(c_ubyte), "buffer"), (c_int, "frame", 0)]),
    ("TexToBuffer", None, [(Handle, "tex"), (POINTER(c_ubyte), "buffer"), (c_int, "frame", 0)]),
    ("BackBufferToTex", None, [(Handle, "tex"), (c_int, "frame", 0)]),
    ("CameraToTex", None, [(Handle, "tex"), (Handle, "cam"), (c_int, "frame", 0)]),
    ("DepthBufferToTex", None, [(Handle, "tex"), (Handle, "cam")]),
    # Post effects
    ("CreatePostFX", Handle, [(Handle, "cam"), (c_int, "passes")]),
    ("PostFXAddRenderTarget", None, [(Handle, "fx"), (c_int, "pass_no"), (c_int, "count"), (c_int, "depth"),
        (c_int, "format"), (c_float, "scale")]),
    ("PostFXShader", None, [(Handle, "fx"), (c_int, "pass_no"), (Handle, "shader")]),
    ("PostFXShaderPass", None, [(Handle, "fx"), (c_int, "pass_no"), (Text, "name"), (c_int, "value")]),
    ("PostFXBuffer", None, [(Handle, "fx"), (c_int, "pass_no"), (c_int, "source_pass"), (c_int, "target"),
        (c_int, "unit")]),
    ("PostFXTexture", None, [(Handle, "fx"), (c_int, "pass_no"), (Handle, "tex"), (c_int, "unit"),
        (c_int, "frame", 0)]),
    ("PostFXFunction", None, [(Handle, "fx"), (c_int, "pass_no"), (CFUNCTYPE(None, c_int), "function")]),
    # Shadows
    ("CreateShadow", Handle, [(Handle, "caster"), (c_int, "is_static"), (Handle, "shape")]),
    ("FreeShadow", None, [(Handle, "shadow")]),
    ("ResetShadow", None, [(Handle, "shadow")]),
    # Stencil masks
    ("CreateStencil", Handle, []),
    ("StencilMesh", None, [(Handle, "stencil"), (Handle, "mesh"), (c_int, "mode")]),
    ("StencilMode", None, [(Handle, "stencil"), (c_int, "offset"), (c_int, "function")]),
    ("StencilClsColor", None, [(Handle, "stencil"), (c_float, "red"), (c_float, "green"), (c_float, "blue")]),
    ("StencilClsMode", None, [(Handle, "stencil"), (c_int, "cls_color"), (c_int, "cls_zbuffer")]),
    ("StencilAlpha", None, [(Handle, "stencil"), (c_float, "alpha")]),
    ("UseStencil", None, [(Handle, "stencil")]),
    # Terrains
    ("CreateTerrain", Handle, [(c_int, "size"), (Handle, "parent", None)]),
    ("LoadTerrain", Handle, [(Text, "file"), (Handle, "parent", None)]),
    ("ModifyTerrain", None, [(Handle, "terrain"), (c_int, "x"), (c_int, "z"), (c_float, "height")]),
    ("TerrainHeight", c_float, [(Handle, "terrain"), (c_int, "x"), (c_int, "z")]),
    ("TerrainX", c_float, [(Handle, "terrain"), (c_float, "x"), (c_float, "y"), (c_float, "z")]),
    ("TerrainY", c_float, [(Handle, "terrain"), (c_float, "x"), (c_float, "y"), (c_float, "z")]),
    ("TerrainZ", c_float, [(Handle, "terrain"), (c_float, "x"), (c_float, "y"), (c_float, "z")]),
    ("TerrainUpdateNormals", None, [(Handle, "terrain")]),
    # Geospheres
    ("CreateGeosphere", Handle, [(c_int, "size"), (Handle, "parent", None)]),
    ("LoadGeosphere", Handle, [(Text, "file"), (Handle, "parent", None)]),
    ("ModifyGeosphere", None, [(Handle, "geo"), (c_int, "x"), (c_int, "z"), (c_float, "height")]),
    ("GeosphereHeight", None, [(Handle, "geo"), (c_float, "height")]),
    ("GeosphereUpdateNormals", None, [(Handle, "geo"), (c_int, "mode")]),
    # Octrees
    ("CreateOcTree", Handle, [(c_float, "half_width"), (c_float, "half_height"), (c_float, "half_depth"),
        (Handle, "parent", None)]),
    ("OctreeMesh", None, [(Handle, "octree"), (Handle, "mesh"), (c_int, "level"), (c_float, "x"), (c_float, "y"),
        (c_float, "z"), (c_float, "near_range"), (c_float, "far_range")]),
    ("OctreeBlock", None, [(Handle, "octree"), (Handle, "mesh"), (c_int, "level"), (c_float, "x"), (c_float, "y"),
        (c_float, "z"), (c_float, "near_range"), (c_float, "far_range")]),
    # Sprites
    ("CreateSprite", Handle, [(Handle, "parent", None)]),
    ("LoadSprite", Handle, [(Text, "file"), (c_int, "flags"), (Handle, "parent", None)]),
    ("RotateSprite", None, [(Handle, "sprite"), (c_float, "angle")]),
    ("ScaleSprite", None, [(Handle, "sprite"), (c_float, "x_scale"), (c_float, "y_scale")]),
    ("HandleSprite", None, [(Handle, "sprite"), (c_float, "handle_x"), (c_float, "handle_y")]),
    ("SpriteViewMode", None, [(Handle, "sprite"), (c_int, "mode")]),
    ("SpriteRenderMode", None, [(Handle, "sprite"), (c_int, "mode")]),
    # Particles
    ("CreateParticleEmitter", Handle, [(Handle, "particle"), (Handle, "parent", None)]),
    ("EmitterRate", None, [(Handle, "emitter"), (c_float, "rate")]),
    ("EmitterParticleLife", None, [(Handle, "emitter"), (c_int, "life")]),
    ("EmitterParticleSpeed", None, [(Handle, "emitter"), (c_float, "speed")]),
    ("EmitterVector", None, [(Handle, "emitter"), (c_float, "x"), (c_float, "y"), (c_float, "z")]),
    ("EmitterVariance", None, [(Handle, "emitter"), (c_float, "variance")]),
    ("EmitterParticleFunction", None, [(Handle, "emitter"), (CFUNCTYPE(None, Handle, c_int), "function")]),
    ("ParticleColor", None, [(Handle, "sprite"), (c_float, "red"), (c_float, "green"), (c_float, "blue"),
        (c_float, "alpha")]),
    ("ParticleTrail", None, [(Handle, "sprite"), (c_int, "length")]),
    ("ParticleVector", None, [(Handle, "sprite"), (c_float, "x"), (c_float, "y"), (c_float, "z")]),
    # Fluids
    ("CreateFluid", Handle, []),
    ("CreateBlob", Handle, [(Handle, "fluid"), (c_float, "charge"), (Handle, "parent", None)]),
    ("FluidFunction", None, [(Handle, "fluid"), (CFUNCTYPE(c_float, c_float, c_float, c_float), "function")]),
    ("FluidArray", None, [(Handle, "fluid"), (POINTER(c_float), "array"), (c_int, "width"), (c_int, "height"),
        (c_int, "depth")]),
    ("FluidThreshold", None, [(Handle, "fluid"), (c_float, "threshold")]),
    # Voxel sprites
    ("CreateVoxelSprite", Handle, [(c_int, "half_slices"), (Handle, "parent", None)]),
    ("VoxelSpriteMaterial", None, [(Handle, "vsprite"), (Handle, "material")]),
    # User data
    ("ActSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")]),
    ("ActGetUserdata", c_void_p, [(Handle, "handle")]),
    ("BoneSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")]),
    ("BoneGetUserdata", c_void_p, [(Handle, "handle")]),
    ("BrushSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")]),
    ("BrushGetUserdata", c_void_p, [(Handle, "handle")]),
    ("ConstraintSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")]),
    ("ConstraintGetUserdata", c_void_p, [(Handle, "handle")]),
    ("CameraSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")]),
    ("CameraGetUserdata", c_void_p, [(Handle, "handle")]),
    ("GeosphereSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")]),
    ("GeosphereGetUserdata", c_void_p, [(Handle, "handle")]),
    ("BlobSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")]),
    ("BlobGetUserdata", c_void_p, [(Handle, "handle")]),
    ("FluidSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")]),
    ("FluidGetUserdata", c_void_p, [(Handle, "handle")]),
    ("LightSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")]),
    ("LightGetUserdata", c_void_p, [(Handle, "handle")]),
    ("MeshSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")]),
    ("MeshGetUserdata", c_void_p, [(Handle, "handle")]),
    ("OctreeSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")]),
    ("OctreeGetUserdata", c_void_p, [(Handle, "handle")]),
    ("EmitterSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")]),
    ("EmitterGetUserdata", c_void_p, [(Handle, "handle")]),
    ("RigidBodySetUserdata", None, [(Handle, "handle"), (c_void_p, "data")]),
    ("RigidBodyGetUserdata", c_void_p, [(Handle, "handle")]),
    ("PivotSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")]),
    ("PivotGetUserdata", c_void_p, [(Handle, "handle")]),
    ("PostFXSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")]),
    ("PostFXGetUserdata", c_void_p, [(Handle, "handle")]),
    ("ShaderSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")]),
    ("ShaderGetUserdata", c_void_p, [(Handle, "handle")]),
    ("ShadowObjectSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")]),
    ("ShadowObjectGetUserdata", c_void_p, [(Handle, "handle")]),
    ("SpriteSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")]),
    ("SpriteGetUserdata", c_void_p, [(Handle, "handle")]),
    ("StencilSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")]),
    ("StencilGetUserdata", c_void_p, [(Handle, "handle")]),
    ("SurfaceSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")]),
    ("SurfaceGetUserdata", c_void_p, [(Handle, "handle")]),
    ("TerrainSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")]),
    ("TerrainGetUserdata", c_void_p, [(Handle, "handle")]),
    ("TextureSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")]),
    ("TextureGetUserdata", c_void_p, [(Handle, "handle")]),
    ("VoxelSpriteSetUserdata", None, [(Handle, "handle"), (c_void_p, "data")]),
    ("VoxelSpriteGetUserdata", c_void_p, [(Handle, "handle")]),
]


def built_library():
    """The library that this checkout builds for the running Python."""
    root = Path(__file__).resolve().parent.parent.parent
    if os.name == "nt":
        return root / "build/windows/Veltrim-64.dll"
    if struct.calcsize("P") == 4:
        return root / "build/linux32/libveltrim-32.so"
    return root / "build/release/libveltrim-64.so"


def load(path=None):
    """The commands of the library at `path`, or of the one that this checkout builds."""
    return Commands(CDLL(str(path or built_library())))


def _none_for_null(result, function, arguments):
    return result if result.value else None


def _as_str(result, function, arguments):
    return result.decode("utf-8", "surrogateescape")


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
        for name, result, parameters in COMMANDS:
            setattr(self, name, self._command(name, result, parameters))

    def _command(self, name, result, parameters):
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
        if not defaults and not callbacks:
            return function

        count = len(parameters)
        counts = f"{count - len(defaults)} to {count}" if defaults else f"{count}"

        def command(*arguments):
            missing = count - len(arguments)
            if not 0 <= missing <= len(defaults):
                raise TypeError(f"{name} takes {counts} arguments ({len(arguments)} given)")
            if missing:
                arguments += defaults[len(defaults) - missing :]
            if callbacks:
                arguments = self._keep(name, arguments, callbacks, kinds)
            return function(*arguments)

        command.__name__ = command.__qualname__ = name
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
