/*
 * Writes DirectX .x files in their text form. Small helpers turn numbers, entries and lists into
 * text with the separators that the format wants, and the other functions set these into named
 * templates that nest by being passed on as contents. SheetModel joins it all: materials first,
 * then a frame with a matrix and the mesh.
 */
#include "support/model_files/x_files.h"

#include <charconv>

namespace model_files::x {
namespace {

template <class Number>
std::string Text(Number number) {
  char digits[32];
  // Gives the shortest text that reads back as the same number, whatever the locale, so the
  // decimal sign is always a point.
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

template <class Numbers>
std::string Joined(const Numbers& numbers, const char* separator) {
  std::string text;
  // The separator goes between numbers and a semicolon ends the last: 1, 2, 3 become "1;2;3;".
  for (const auto number : numbers) text += (text.empty() ? "" : separator) + Text(number);
  return text + ";";
}

template <std::size_t kSize>
std::string EntryText(const std::array<float, kSize>& numbers) {
  return Joined(numbers, ";");
}

// A face starts with its number of corners: 0, 1, 2 become "3;0,1,2;".
std::string EntryText(const std::vector<int>& face) { return Text(face.size()) + ";" + Joined(face, ","); }

template <class Entry>
std::string List(const std::vector<Entry>& entries) {
  std::string text;
  // Entries already end in a semicolon, so a comma follows it between two of them, and after the
  // last comes a second semicolon that closes the list.
  for (const Entry& entry : entries) text += (text.empty() ? "" : ",\n") + EntryText(entry);
  return Text(entries.size()) + ";\n" + text + ";\n";
}

}  // namespace

std::string File(const std::string& templates) { return "xof 0302txt 0032\n" + templates; }

std::string Template(const std::string& header, const std::string& body) {
  return header + " {\n" + body + "}\n";
}

std::string Frame(const std::string& name, const std::string& contents) {
  return Template("Frame " + name, contents);
}

std::string FrameMatrix(const std::vector<float>& numbers) {
  // Expects 16 numbers. Joined ends the last one, and the extra semicolon closes the array.
  return Template("FrameTransformMatrix", Joined(numbers, ",") + ";\n");
}

std::string Translation(float x, float y, float z) {
  // The shift stands in the last row, as the format multiplies row vectors.
  return FrameMatrix({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1});
}

std::string MeshTemplate(const Shape& shape, const std::string& contents) {
  // Without texture coordinates the template is left out, rather than written with a count of 0.
  const std::string coords =
      shape.tex_coords.empty() ? "" : Template("MeshTextureCoords", List(shape.tex_coords));
  return Template("Mesh", List(shape.positions) + List(shape.faces) + coords + contents);
}

std::string Normals(const std::vector<std::array<float, 3>>& normals) {
  // Ends with an empty list of face normals.
  return Template("MeshNormals", List(normals) + "0;;\n");
}

std::string MaterialList(int materials, const std::vector<int>& face_materials, const std::string& entries) {
  // Two counts come first, of materials and of faces, then one material index for each face.
  return Template("MeshMaterialList", Text(materials) + ";\n" + Text(face_materials.size()) + ";\n" +
                                          Joined(face_materials, ",") + "\n" + entries);
}

std::string MaterialTemplate(const std::string& name, const std::array<float, 4>& color,
                             const std::string& image) {
  const std::string texture = image.empty() ? "" : Template("TextureFilename", '"' + image + "\";\n");
  // After the colour come the shininess, then black for the specular and the emissive colour.
  return Template("Material " + name, Joined(color, ";") + ";\n8;\n0;0;0;;\n0;0;0;;\n" + texture);
}

std::string SheetModel(int columns, int rows, int materials) {
  const Shape sheet = Sheet(columns, rows, 0.4f);
  std::string definitions, references;
  for (int material = 0; material < materials; ++material) {
    const std::string name = "paint" + Text(material);
    definitions += MaterialTemplate(name, {1, static_cast<float>(material) / materials, 0.25f, 1});
    // Refers to the material by name, which is why File gets the definitions before the mesh.
    references += "{ " + name + " }\n";
  }
  std::vector<int> face_materials;
  // Deals the faces out in turn and needs at least one material, as it divides by their number.
  // With 2, the halves of a square get different ones.
  for (int face = 0; face < 2 * columns * rows; ++face) face_materials.push_back(face % materials);
  // One normal for each vertex, straight towards -z even where the sheet is bumpy.
  const std::string normals = Normals({sheet.positions.size(), {0, 0, -1}});
  const std::string mesh = MeshTemplate(sheet, normals + MaterialList(materials, face_materials, references));
  return File(definitions + Frame("sheet", Translation(0, 1, 0) + mesh));
}

}  // namespace model_files::x
