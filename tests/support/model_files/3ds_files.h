#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/model_files/bytes.h"
#include "support/model_files/shapes.h"

// Each function gives the bytes of a chunk; join them with +.
namespace model_files::three_ds {

/// The main chunk and the editor chunk around the given ones.
std::string File(const std::string& chunks);
std::string Chunk(std::uint16_t id, const std::string& payload);
/// Makes the main chunk's size fit a file that was cut or changed, so that a reader gets past it.
std::string WithTrueSize(std::string file);

std::string MaterialBlock(const std::string& name, const std::string& contents);
std::string ByteColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
std::string FloatColor(float red, float green, float blue);
/// Layers count from 0.
std::string Map(int layer, const std::string& file, const std::string& before_file = "",
                const std::string& after_file = "");

/// A named object with a triangle mesh of these lists.
std::string Object(const std::string& lists);
std::string Vertices(const Shape& shape);
std::string TexCoords(const Shape& shape);
std::string Faces(const Shape& shape, const std::string& groups = "");
std::string Group(const std::string& material, const std::vector<int>& faces);

/// A whole file: a bumpy sheet of 2 x columns x rows triangles, dealt out to the materials in turn. The
/// format counts to 65,535.
std::string SheetModel(int columns, int rows, int materials = 1);

}  // namespace model_files::three_ds
