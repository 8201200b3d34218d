# A ball dropped on a plane, which needs no window: collisions are worked out without drawing.
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent / "python"))
import veltrim  # noqa: E402

v = veltrim.load(sys.argv[1] if len(sys.argv) > 1 else None)
floor, ball = v.CreatePlane(), v.CreatePivot()
v.PositionEntity(ball, 0, 5, 0)
v.EntityType(ball, 1)
v.EntityType(floor, 2)
v.Collisions(1, 2, 2, 2)  # type 1 slides along the polygons of type 2

v.TranslateEntity(ball, 0, -10, 0)
v.UpdateWorld(1)
print(f"The ball rests at y = {v.EntityY(ball, 1):.3f}")  # 1.001
