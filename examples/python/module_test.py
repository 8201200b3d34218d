# Checks examples/python/veltrim.py against the library that is named on the command line.
import ctypes.util
import os
import pydoc
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import veltrim  # noqa: E402

LIBRARY = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else veltrim.built_library()
v = veltrim.load(LIBRARY)

# A triangle in the text format that LoadMesh reads.
TRIANGLE = "xof 0302txt 0064\nMesh {\n 3;\n 0;0;0;,\n 1;0;0;,\n 0;1;0;;\n 1;\n 3;0,1,2;;\n}\n"

# Run in a fresh Python, since the loader reads LD_LIBRARY_PATH once, as a process starts.
LOAD = """
import sys
sys.path.insert(0, sys.argv[1])
import veltrim
try:
    v = veltrim.load()
    print("loaded", v.EntityClass(v.CreatePivot()))
except OSError as error:
    print(error)
"""


def load_in(folder, library_path=None):
    """What load() gives in a fresh Python, for a module in `folder`, with LD_LIBRARY_PATH set or not."""
    environment = {key: value for key, value in os.environ.items() if key != "LD_LIBRARY_PATH"}
    if library_path is not None:
        environment["LD_LIBRARY_PATH"] = str(library_path)
    run = subprocess.run(
        [sys.executable, "-c", LOAD, str(folder)], env=environment, capture_output=True, text=True, check=True
    )
    return run.stdout.strip()


def installed():
    """Whether the system's loader would find the library by its name alone, wherever this module lies."""
    return ctypes.util.find_library(veltrim.library_names()[1]) is not None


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
        with self.assertRaisesRegex(TypeError, r"PositionEntity\(\) takes from 4 to 5 arguments"):
            v.PositionEntity(child, 1, 2)

    def test_a_wrong_count_of_arguments_names_the_command_and_sends_nothing(self):
        ball = v.CreatePivot()
        cases = [
            (lambda: v.Animate(ball, 1, 1.0, 0, 0, 99), "Animate() takes exactly 5 arguments (6 given)"),
            (lambda: v.Animate(ball, 1), "Animate() takes exactly 5 arguments (2 given)"),
            (
                lambda: v.PositionEntity(ball, 1, 2, 3, 0, 9),
                "PositionEntity() takes from 4 to 5 arguments (6 given)",
            ),
            (lambda: v.EntityX(), "EntityX() takes from 1 to 2 arguments (0 given)"),
            (lambda: v.CountChildren(ball, ball), "CountChildren() takes exactly 1 argument (2 given)"),
            (lambda: v.RenderWorld(0), "RenderWorld() takes no arguments (1 given)"),
            (lambda: v.PreUpdateCalback(print), "PreUpdateCalback() takes exactly 2 arguments (1 given)"),
        ]
        for call, message in cases:
            with self.subTest(message), self.assertRaises(TypeError) as raised:
                call()
            self.assertEqual(str(raised.exception), message)
        self.assertEqual(v.EntityX(ball), 0)

    def test_help_shows_the_declaration_and_the_comment_of_the_header(self):
        cases = {
            v.Animate: [
                "Animate(ent, mode, speed, seq, trans, /)",
                "    void Animate(Entity* ent, int mode, float speed, int seq, int trans);",
                "    ",
                "    Plays a sequence from its start, `speed` frames for each UpdateWorld. Only `ent` plays, not its "
                "children.",
            ],
            v.PositionEntity: [
                "PositionEntity(ent, x, y, z, global_=0, /)",
                "    void PositionEntity(Entity* ent, float x, float y, float z, int global);",
                "    ",
                "    Sets the position. With `global` and a parent, it overwrites the TFormed results.",
            ],
            v.BrushFX: [
                "BrushFX(brush, fx, /)",
                "    void BrushFX(Brush* brush, int fx);",
                "    ",
                "    A sum of effects:",
                "       1  full-bright: unlit, in its own colour      8  no fog",
            ],
        }
        for command, lines in cases.items():
            with self.subTest(lines[0]):
                text = pydoc.render_doc(command, renderer=pydoc.plaintext).split("\n")
                self.assertEqual(text[2 : 2 + len(lines)], lines)

    def test_strings_go_in_as_str_and_come_back_as_str(self):
        cube = v.CreateCube()
        v.NameEntity(cube, "würfel")
        self.assertEqual(v.EntityName(cube), "würfel")
        self.assertEqual(v.EntityClass(cube), "Mesh")
        v.NameEntity(cube, b"bytes")
        self.assertEqual(v.EntityName(cube), "bytes")

    def test_a_file_name_may_be_a_path_str_or_bytes(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "dreieck ü.x"
            path.write_text(TRIANGLE, encoding="ascii")
            for name in (path, str(path), os.fsencode(path)):
                with self.subTest(name=name):
                    mesh = v.LoadMesh(name)
                    self.assertEqual(v.CountVertices(v.GetSurface(mesh, 1)), 3)

    def test_load_looks_in_the_checkout_then_where_the_system_loader_looks(self):
        file_name, short_name = veltrim.library_names()
        checkout_build = veltrim.built_library().relative_to(Path(__file__).resolve().parent.parent.parent)
        with tempfile.TemporaryDirectory() as folder:
            folder = Path(folder)
            beside_program, checkout = folder / "program", folder / "checkout"
            module_in_checkout, library_folder = checkout / "examples/python", folder / "lib"
            for made in (beside_program, module_in_checkout):
                made.mkdir(parents=True)
                shutil.copy(veltrim.__file__, made)
            library_folder.mkdir()
            (folder / "empty").mkdir()
            (checkout / "include").mkdir()
            (checkout / "include/veltrim.h").touch()
            (library_folder / file_name).symlink_to(LIBRARY.resolve())

            self.assertEqual(load_in(beside_program, library_folder), "loaded Pivot")
            if not installed():
                self.assertEqual(
                    load_in(beside_program, folder / "empty").split("\n"),
                    [
                        "found no Veltrim library; pass its path to load(). Tried:",
                        f"- {file_name}, through the system's loader (LD_LIBRARY_PATH {folder / 'empty'}): "
                        f"{file_name}: cannot open shared object file: No such file or directory",
                        f"- ctypes.util.find_library('{short_name}'): found nothing",
                    ],
                )
                self.assertEqual(
                    load_in(module_in_checkout).split("\n")[1],
                    f"- {checkout / checkout_build}, this checkout's build: not built",
                )
            (checkout / checkout_build).parent.mkdir(parents=True)
            (checkout / checkout_build).symlink_to(LIBRARY.resolve())
            self.assertEqual(load_in(module_in_checkout), "loaded Pivot")

    def test_a_python_function_is_called_back_until_it_is_replaced(self):
        calls = []
        v.PreUpdateCalback(calls.append, 7)
        v.UpdateWorld(1)
        v.PreUpdateCalback(None, None)
        v.UpdateWorld(1)
        self.assertEqual(calls, [7])


if __name__ == "__main__":
    unittest.main()
