import sys
from ctypes import CDLL, c_float as F, c_void_p as Handle

v = CDLL(sys.argv[1] if len(sys.argv) > 1 else "build/release/libveltrim-64.so")
v.CreatePlane.restype = v.CreatePivot.restype = Handle
v.EntityY.restype = F

floor, ball = Handle(v.CreatePlane(None)), Handle(v.CreatePivot(None))
v.PositionEntity(ball, F(0), F(5), F(0), 0)
v.EntityType(ball, 1, 0)
v.EntityType(floor, 2, 0)
v.Collisions(1, 2, 2, 2)  # type 1 slides along the polygons of type 2

v.TranslateEntity(ball, F(0), F(-10), F(0), 0)
v.UpdateWorld(F(1))
print(f"The ball rests at y = {v.EntityY(ball, 1):.3f}")  # 1.001
