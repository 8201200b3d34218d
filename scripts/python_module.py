"""Writes the text of examples/python/veltrim.py from the declarations and comments of include/veltrim.h.

Each command gets the ctypes of its arguments and result, its declaration and the comment above it, which
help() shows. A run of trailing arguments whose usual value is 0 or null may be left off; DEFAULTS names them.
scripts/list-commands calls this, and checks its output.
"""

import keyword
import re
from pathlib import Path

MODULE = Path("examples/python/veltrim.py")

# The trailing arguments that a Python caller may leave off, with the value that they then take. The header
# says of each that 0 or null is the usual value: the top level, the parent's space, the entity alone, the
# first frame or the first set of texture coordinates.
DEFAULTS = {"parent": "None", "global": "0", "recursive": "0", "frame": "0", "coord_set": "0"}

SIMPLE = {
    "void": "None",
    "int": "c_int",
    "float": "c_float",
    "void*": "c_void_p",
    "const char*": "Text",
    "float*": "POINTER(c_float)",
    "const float*": "POINTER(c_float)",
    "int*": "POINTER(c_int)",
    "unsigned char*": "POINTER(c_ubyte)",
}

# A string parameter with one of these names is a file's name, which may also be given as an os.PathLike.
FILE_NAME = re.compile(r"^(\w+_)?file$")

DECLARATION = re.compile(r"^(?P<result>.+?)\b(?P<name>\w+)\((?P<parameters>.*)\);$")
CALLBACK = re.compile(r"^(?P<result>.+?)\(\*(?P<name>\w+)\)\((?P<parameters>.*)\)$")


def handle_types(header):
    return set(re.findall(r"^typedef (?:struct \w+|\w+) (\w+);", header, re.M))


def split_parameters(text):
    """The parameters of a declaration, split at the commas outside a callback's parentheses."""
    parameters, depth, current = [], 0, ""
    for character in text:
        depth += {"(": 1, ")": -1}.get(character, 0)
        if character == "," and depth == 0:
            parameters.append(current.strip())
            current = ""
        else:
            current += character
    parameters.append(current.strip())
    return [] if parameters == ["void"] else parameters


class Types:
    def __init__(self, header):
        self.handles = handle_types(header)

    def of(self, c_type):
        c_type = re.sub(r"\s*\*", "*", c_type.strip())
        if c_type in SIMPLE:
            return SIMPLE[c_type]
        if c_type.endswith("*") and c_type[:-1] in self.handles:
            return "Handle"
        raise ValueError(f"no Python type for the C type '{c_type}'")

    def parameter(self, text):
        """The ctype and the name of one parameter; a callback is a CFUNCTYPE."""
        callback = CALLBACK.match(text)
        if callback:
            kinds = [self.of(kind) for kind in split_parameters(callback["parameters"])]
            return f"CFUNCTYPE({', '.join([self.of(callback['result'])] + kinds)})", callback["name"]
        kind, name = re.match(r"^(.*?)(\w+)$", text).groups()
        kind = self.of(kind)
        return ("FileName" if kind == "Text" and FILE_NAME.match(name) else kind), name


def python_name(name):
    return name + "_" if keyword.iskeyword(name) else name


def command_line(types, declaration, width=116):
    parts = DECLARATION.match(declaration)
    parameters = [types.parameter(text) for text in split_parameters(parts["parameters"])]
    optional = 0
    while optional < len(parameters) and parameters[len(parameters) - 1 - optional][1] in DEFAULTS:
        optional += 1
    items = []
    for index, (kind, name) in enumerate(parameters):
        default = f", {DEFAULTS[name]}" if index >= len(parameters) - optional else ""
        items.append(f'({kind}, "{python_name(name)}"{default})')
    # A long declaration goes on lines of its own, each indented by eight and ending in a quote and "),".
    text = " ".join(literals(declaration, width - len('        ""),')))
    return f'("{parts["name"]}", {types.of(parts["result"])}, [{", ".join(items)}], {text}),'


def literals(text, room):
    """`text` as adjacent string literals of at most `room` characters, broken after commas."""
    pieces, current = [], ""
    for piece in re.split(r"(?<=, )", text):
        if current and len(current) + len(piece) > room:
            pieces.append(current)
            current = ""
        current += piece
    return [f'"{piece}"' for piece in pieces + [current]]


def wrapped(line, width=116, indent="        "):
    """Breaks a long table line between its parameters or literals, so that no line is wider than `width`."""
    lines, current = [], "    "
    for piece in re.split(r'(?<=\), )(?=\()|(?<=\], )(?=")|(?<=" )(?=")', line):
        if len(current) + len(piece.rstrip()) > width and current.strip():
            lines.append(current.rstrip())
            current = indent
        current += piece
    lines.append(current.rstrip())
    return "\n".join(lines)


def docstring(comment, indent="    "):
    """A header comment as a string literal in the table, with the comment's line breaks and indented tables."""
    if not comment.strip():
        return f'{indent}"",'
    first, *rest = comment.strip().split("\n")
    lines = [first.strip()] + [re.sub(r"^\s*\*( |$)", "", line).rstrip() for line in rest]
    text = "\n".join(f"{indent}{line}" if line else "" for line in lines).strip()
    text = text.replace("\\", "\\\\").replace('"""', '\\"""')
    if text.endswith('"'):
        text = text[:-1] + '\\"'
    return f'{indent}"""{text}""",'


def module(header, families, template):
    """`families` maps each family to its groups of a comment and declarations, in the header's order."""
    types = Types(header)
    table = []
    for family, groups in families.items():
        table.append(f"    # {family}")
        for group in groups:
            if group.declarations:
                table.append(docstring(group.comment))
                table += [wrapped(command_line(types, declaration)) for declaration in group.declarations]
    return template.replace("    # COMMANDS\n", "\n".join(table) + "\n")
