#pragma once

#include <string>
#include <vector>

#include "support/model_files/shapes.h"

// Each function gives the text of a template; join them with +.
namespace model_files::x {

std::string File(const std::string& templates);
std::string Template(const std::string& header, const std::string& body);

std::string Frame(const std::string& name, const std::string& contents);
/// Row by row.
std::string FrameMatrix(const std::vector<float>& numbers);
std::string Translation(float x, float y, float z);

/// With the shape's texture coordinates, if it has any.
std::string MeshTemplate(const Shape& shape, const std::string& contents = "");
std::string Normals(const std::vector<std::array<float, 3>>& normals);
/// `entries` are materials, or their names in braces.
std::string MaterialList(int materials, const std::vector<int>& face_materials, const std::string& entries);
std::string MaterialTemplate(const std::string& name, const std::array<float, 4>& color,
                             const std::string& image = "");

/// A whole file: a frame around a bumpy sheet of 2 x columns x rows triangles, dealt out to the materials in
/// turn.
std::string SheetModel(int columns, int rows, int materials = 1);

}  // namespace model_files::x
