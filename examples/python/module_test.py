# Checks examples/python/veltrim.py against the library that is named on the command line.
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import veltrim  # noqa: E402

v = veltrim.load(sys.argv.pop(1) if len(sys.argv) > 1 else None)


class Module(unittest.TestCase):
    def setUp(self):
        v.ClearWorld(1, 1)

    def test_ints_are_sent_as_floats(self):
        ball = v.CreatePivot()
        v.PositionEntity(ball, 1, 5, -2)
        v.TurnEntity(ball, 0, 90, 0)
        self.assertEqual((v.EntityX(ball), v.EntityY(ball), v.EntityZ(ball)), (1, 5, -2))
        self.assertAlmostEqual(v.EntityYaw(ball), 90, places=4)

    def test_a_handle_keeps_its_whole_address_through_commands(self):
        parent = v.CreatePivot()
        child = v.CopyEntity(v.CreateCube(parent), parent)
        v.NameEntity(child, "copy")
        found = v.FindChild(parent, "copy")
        self.assertEqual(found, child)
        self.assertEqual(v.GetChild(parent, 2), child)
        self.assertEqual(v.GetParentEntity(found), parent)
        self.assertEqual(len({child, found, v.GetChild(parent, 2)}), 1)
        v.ScaleEntity(found, 2, 2, 2)
        self.assertEqual(v.EntityScaleX(child), 2)
        self.assertIsNone(v.FindChild(parent, "missing"))
        self.assertIsNone(v.GetParentEntity(v.CreateCube()))

    def test_trailing_arguments_may_be_left_off(self):
        parent = v.CreatePivot()
        v.PositionEntity(parent, 10, 0, 0)
        child = v.CreateCube(parent)
        v.PositionEntity(child, 1, 0, 0)
        self.assertEqual((v.EntityX(child), v.EntityX(child, 1)), (1, 11))
        v.EntityParent(child)
        self.assertEqual(v.CountChildren(parent), 0)
        with self.assertRaisesRegex(TypeError, "PositionEntity takes 4 to 5 arguments"):
            v.PositionEntity(child, 1, 2)

    def test_strings_go_in_as_str_and_come_back_as_str(self):
        cube = v.CreateCube()
        v.NameEntity(cube, "würfel")
        self.assertEqual(v.EntityName(cube), "würfel")
        self.assertEqual(v.EntityClass(cube), "Mesh")
        v.NameEntity(cube, b"bytes")
        self.assertEqual(v.EntityName(cube), "bytes")

    def test_a_python_function_is_called_back_until_it_is_replaced(self):
        calls = []
        v.PreUpdateCalback(calls.append, 7)
        v.UpdateWorld(1)
        v.PreUpdateCalback(None, None)
        v.UpdateWorld(1)
        self.assertEqual(calls, [7])


if __name__ == "__main__":
    unittest.main()
