// usage: write_seeds FOLDER
//
// Writes the first inputs of each fuzz target into FOLDER/TARGET. Between them they use every kind of chunk.
#include <filesystem>
#include <fstream>
#include <random>

#include "support/model_files/3ds_files.h"
#include "support/model_files/b3d_files.h"
#include "support/model_files/md2_files.h"
#include "support/model_files/x_files.h"

namespace {

using namespace model_files;
using Seeds = std::vector<std::string>;

// The model fuzzer saves a picture under this name in the folder that it writes the model to, so
// the seeds' texture can be found.
constexpr char kImage[] = "skin.png";

Seeds B3dSeeds() {
  using namespace b3d;
  const std::string paints = Chunk("TEXS", TextureRecord(kImage) + TextureRecord("missing", 0x10002)) +
                             Brushes(2, BrushRecord({1, 0, 0}, 0, {0, 1}) + BrushRecord({}, 3, {-1, 0}));
  // Two runs share brush 0; the third names none and winds the other way.
  const std::string square = Vertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}) +
                             Triangles({{0, 1, 2}}, 0) + Triangles({{0, 2, 3}}, 0) + Triangles({{3, 2, 1}});
  // Position, normal, colour and two sets of two texture coordinates, which the four floats of
  // Rotation fill. The header Bytes(3, 2, 2) below declares this layout and has to match it.
  const std::string full_vertex = Bytes(Point{1, 2, 3}, Point{0, 0, 1}, 1.0f, 1.0f, 1.0f, 0.5f, Rotation{});
  const std::string colored =
      Chunk("VRTS", Bytes(3, 2, 2) + Repeated(full_vertex, 3)) + Triangles({{0, 1, 2}});
  // Its position keys are out of order, frame 4 before frame 0.
  const std::string bone =
      Node("bone", BoneChunk({{0, 1}, {2, 0.5f}}) + PositionKeys({{4, {1, 0, 0}}, {0, {}}}) +
                       RotationKeys({{1, Roll(10)}, {3, Roll(170)}}));
  const std::string skinned = Node("skinned", MeshChunk(square, 1) + Anim(4) + bone + bone);
  return {SkinnedModel(2, 8, 3), File(paints + skinned + skinned),
          File(paints + Node("pivot", Node("colored", MeshChunk(colored)) + Chunk("PHYS", "") + skinned))};
}

Seeds Md2Seeds() { return {md2::RipplingModel(3, 1), md2::RipplingModel(6, 3)}; }

Seeds ThreeDsSeeds() {
  using namespace three_ds;
  std::string settings;
  // The settings go after the image name in Map, where the loader applies them.
  for (const std::uint16_t id : {0xA354, 0xA356, 0xA358, 0xA35A, 0xA35C}) settings += Chunk(id, Bytes(2.0f));
  const Shape square = Sheet(1, 1);
  const std::string paint =
      MaterialBlock("a", ByteColor(1, 2, 3) + Map(0, kImage, "", settings) + Map(1, "b"));
  const std::string object = Object(Vertices(square) + Faces(square, Group("a", {1})));
  return {SheetModel(2, 1, 2), File(paint + object + object)};
}

Seeds XSeeds() {
  using namespace x;
  Shape quad = Sheet(1, 1);
  // With the two triangles of the sheet, this four-cornered face makes three, one for each index
  // in the material list.
  quad.faces.push_back({0, 1, 3, 2});
  const std::string list = MaterialList(3, {0, 1, 0}, MaterialTemplate("", {1, 0, 0, 0.5f}, kImage));
  const std::string frames = Frame("World", Frame("a", Translation(0, 1e-9f, 0) + MeshTemplate(quad, list)));
  return {SheetModel(2, 1, 2),
          File("// One\n" + Template("Header", "1;") + "# Two\n" + MeshTemplate(quad) + frames)};
}

/// Any bytes are a sequence of commands; these only give the fuzzer long ones from the start.
Seeds LifetimesSeeds() {
  // A default-constructed engine has a fixed seed, so each run writes the same bytes.
  std::minstd_rand random;
  Seeds seeds(16, std::string(1800, '\0'));
  for (std::string& seed : seeds) {
    for (char& byte : seed) byte = static_cast<char>(random());
  }
  return seeds;
}

void Write(const std::filesystem::path& folder, const Seeds& seeds) {
  // Makes missing parent folders too. Seeds of the same name are overwritten, and binary mode
  // keeps line-end bytes as they are.
  std::filesystem::create_directories(folder);
  for (std::size_t index = 0; index < seeds.size(); ++index)
    std::ofstream(folder / ("seed" + std::to_string(index)), std::ios::binary) << seeds[index];
}

}  // namespace

int main(int argc, char** argv) {
  // Without exactly one folder argument nothing is written and the exit code is 2.
  if (argc != 2) return 2;
  const std::filesystem::path folder = argv[1];
  Write(folder / "b3d", B3dSeeds());
  Write(folder / "md2", Md2Seeds());
  Write(folder / "3ds", ThreeDsSeeds());
  Write(folder / "x", XSeeds());
  Write(folder / "lifetimes", LifetimesSeeds());
}
