// Writes the files that the examples load: a walking figure as an MD2 model and as a B3D model with bones,
// the figure's skin, and a height map. Each format gets the figure in its own usual axes, as a modelling
// program would export it, so that the examples show how the loaders place such files.

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "picture.h"
#include "support/model_files/b3d_files.h"
#include "support/model_files/md2_files.h"

namespace {

using Point = std::array<float, 3>;

constexpr float kPi = 3.14159265f;
/// A stride of the walk, in frames, and how far the limbs swing either way.
constexpr int kStrideFrames = 16;
constexpr float kSwingDegrees = 30;
constexpr int kSkinSize = 128;

/// The regions of the skin, each a quarter of it.
enum Region { kShirt, kTrousers, kFace, kSkin };

/// The limbs swing about a joint; the body does not.
struct Part {
  const char* name;
  Point low, high, joint;
  float swing;  ///< +1 or -1 for the limbs, 0 for the body.
  Region sides, front;
};

// In this engine's axes, with the figure looking along +z, so that its right hand is at +x. It stands on
// y = 0 and is two units tall.
const Part kParts[] = {
    {"right_leg", {0.04f, 0, -0.12f}, {0.28f, 0.9f, 0.12f}, {0.16f, 0.9f, 0}, 1, kTrousers, kTrousers},
    {"left_leg", {-0.28f, 0, -0.12f}, {-0.04f, 0.9f, 0.12f}, {-0.16f, 0.9f, 0}, -1, kTrousers, kTrousers},
    {"body", {-0.32f, 0.9f, -0.16f}, {0.32f, 1.6f, 0.16f}, {0, 0.9f, 0}, 0, kShirt, kShirt},
    {"head", {-0.18f, 1.62f, -0.18f}, {0.18f, 1.98f, 0.18f}, {0, 0.9f, 0}, 0, kSkin, kFace},
    {"nose", {-0.04f, 1.74f, 0.18f}, {0.04f, 1.82f, 0.27f}, {0, 0.9f, 0}, 0, kSkin, kSkin},
    {"right_arm", {0.34f, 0.95f, -0.08f}, {0.48f, 1.58f, 0.08f}, {0.41f, 1.55f, 0}, -1, kSkin, kSkin},
    {"left_arm", {-0.48f, 0.95f, -0.08f}, {-0.34f, 1.58f, 0.08f}, {-0.41f, 1.55f, 0}, 1, kSkin, kSkin},
};

struct Vertex {
  Point position, normal;
  float u, v;
  int part;
};

struct Figure {
  std::vector<Vertex> vertices;
  /// Clockwise seen from outside, as this engine draws its fronts.
  std::vector<std::array<int, 3>> triangles;
};

/// Four corners for each side, so that each side has texture coordinates of its own.
Figure BuildFigure() {
  Figure figure;
  for (int part = 0; part < static_cast<int>(std::size(kParts)); ++part) {
    const Part& box = kParts[part];
    for (int axis = 0; axis < 3; ++axis) {
      for (const float side : {-1.0f, 1.0f}) {
        // The two axes across the side, in the order that makes the corners run clockwise from outside.
        const int a = side > 0 ? (axis + 1) % 3 : (axis + 2) % 3,
                  b = side > 0 ? (axis + 2) % 3 : (axis + 1) % 3;
        const Region region = axis == 2 && side > 0 ? box.front : box.sides;
        const float u0 = region % 2 * 0.5f + 0.02f, v0 = region / 2 * 0.5f + 0.02f, span = 0.46f;
        const int first = static_cast<int>(figure.vertices.size());
        for (int corner = 0; corner < 4; ++corner) {
          const bool high_a = corner == 1 || corner == 2, high_b = corner >= 2;
          Vertex vertex{};
          vertex.position[axis] = side > 0 ? box.high[axis] : box.low[axis];
          vertex.position[a] = high_a ? box.high[a] : box.low[a];
          vertex.position[b] = high_b ? box.high[b] : box.low[b];
          vertex.normal[axis] = side;
          // Upright sides show the image upright: its top row at the top of the side.
          const bool upright = axis != 1;
          const bool along_u = upright ? (a == 1 ? high_b : high_a) : high_a;
          const bool along_v = upright ? !(a == 1 ? high_a : high_b) : high_b;
          vertex.u = u0 + span * along_u;
          vertex.v = v0 + span * along_v;
          vertex.part = part;
          figure.vertices.push_back(vertex);
        }
        figure.triangles.push_back({first, first + 1, first + 2});
        figure.triangles.push_back({first, first + 2, first + 3});
      }
    }
  }
  return figure;
}

/// The stride starts with the limbs at their farthest.
float SwingDegrees(int frame) { return kSwingDegrees * std::cos(2 * kPi * frame / kStrideFrames); }

/// Turned about the part's joint, about the x axis, so that the limb swings forward and back.
Point Posed(const Vertex& vertex, int frame) {
  const Part& part = kParts[vertex.part];
  const float angle = part.swing * SwingDegrees(frame) * kPi / 180;
  const float y = vertex.position[1] - part.joint[1], z = vertex.position[2] - part.joint[2];
  return {vertex.position[0], part.joint[1] + y * std::cos(angle) - z * std::sin(angle),
          part.joint[2] + y * std::sin(angle) + z * std::cos(angle)};
}

// ---- MD2: z up and looking along +x, in a right-handed frame; frames are whole shapes from frame 0.

Point ToMd2Axes(const Point& p) { return {p[2], -p[0], p[1]}; }

/// The indices of the six axes in the format's table of normals.
std::uint8_t Md2NormalIndex(const Point& normal) {
  const Point n = ToMd2Axes(normal);
  if (n[0] != 0) return n[0] > 0 ? 52 : 143;
  if (n[1] != 0) return n[1] > 0 ? 32 : 104;
  return n[2] > 0 ? 5 : 84;
}

std::string Md2File(const Figure& figure) {
  using model_files::md2::Frame;
  using Index = std::int16_t;
  model_files::md2::Model model;
  model.skin_width = model.skin_height = kSkinSize;
  for (const Vertex& vertex : figure.vertices)
    model.tex_coords.push_back({Index(vertex.u * kSkinSize), Index(vertex.v * kSkinSize)});
  for (const auto& [first, second, third] : figure.triangles) {
    const std::array<Index, 3> corners{Index(first), Index(second), Index(third)};
    model.triangles.push_back({corners, corners});
  }
  // A byte for each coordinate, over a box of 2.55 units around the figure, whose feet dip a little below 0.
  const Point scale{0.01f, 0.01f, 0.01f}, translate{-1.27f, -1.27f, -0.27f};
  for (int frame = 0; frame < kStrideFrames; ++frame) {
    Frame& shape = model.frames.emplace_back(Frame{scale, translate, {}});
    for (const Vertex& vertex : figure.vertices) {
      const Point p = ToMd2Axes(Posed(vertex, frame));
      const auto byte = [&](int axis) {
        return static_cast<std::uint8_t>(
            std::clamp(std::lround((p[axis] - translate[axis]) / scale[axis]), 0L, 255L));
      };
      shape.vertices.push_back({byte(0), byte(1), byte(2), Md2NormalIndex(vertex.normal)});
    }
  }
  return model_files::md2::File(model);
}

// ---- B3D: y up and looking along +z, as this engine counts; keys from frame 1, as exporters write them.

namespace b3d = model_files::b3d;

/// About the x axis.
b3d::Rotation Pitch(float degrees) {
  const float half = degrees * kPi / 360;
  return {std::cos(half), -std::sin(half), 0, 0};
}

std::string B3dMesh(const Figure& figure) {
  constexpr int kWithNormals = 1, kOneSet = 1, kTwoCoordinates = 2;
  std::string records;
  for (const Vertex& vertex : figure.vertices)
    records += model_files::Bytes(vertex.position, vertex.normal, vertex.u, vertex.v);
  const std::string vertices =
      b3d::Chunk("VRTS", model_files::Bytes(kWithNormals, kOneSet, kTwoCoordinates) + records);
  return b3d::MeshChunk(vertices + b3d::Triangles(figure.triangles, 0));
}

/// Every vertex of the part, fully.
std::vector<b3d::Weight> WeightsOf(const Figure& figure, int part) {
  std::vector<b3d::Weight> weights;
  for (int vertex = 0; vertex < static_cast<int>(figure.vertices.size()); ++vertex)
    if (figure.vertices[vertex].part == part) weights.push_back({vertex, 1});
  return weights;
}

/// The body's bone carries the limbs, whose joints are placed relative to it.
std::string B3dBones(const Figure& figure) {
  const int body = 2;
  std::string limbs;
  for (int part = 0; part < static_cast<int>(std::size(kParts)); ++part) {
    const Part& limb = kParts[part];
    if (limb.swing == 0) continue;
    std::vector<b3d::Key<b3d::Rotation>> keys;
    for (int frame = 1; frame <= kStrideFrames + 1; ++frame)
      keys.push_back({frame, Pitch(limb.swing * SwingDegrees(frame - 1))});
    const b3d::Point at{limb.joint[0], limb.joint[1] - kParts[body].joint[1], limb.joint[2]};
    limbs += b3d::Node(limb.name, b3d::BoneChunk(WeightsOf(figure, part)) + b3d::RotationKeys(keys), {at});
  }
  std::vector<b3d::Weight> body_weights;
  for (int part = 0; part < static_cast<int>(std::size(kParts)); ++part)
    if (kParts[part].swing == 0)
      for (const b3d::Weight& weight : WeightsOf(figure, part)) body_weights.push_back(weight);
  return b3d::Node("body", b3d::BoneChunk(body_weights) + limbs, {kParts[body].joint});
}

std::string B3dFile(const Figure& figure, const std::string& skin) {
  const std::string textures = b3d::Chunk("TEXS", b3d::TextureRecord(skin));
  const std::string brushes = b3d::Brushes(1, b3d::BrushRecord({1, 1, 1}, 0, {0}));
  return b3d::File(textures + brushes +
                   b3d::Node("figure", B3dMesh(figure) + b3d::Anim(kStrideFrames + 1) + B3dBones(figure)));
}

// ---- Images.

host::Picture Skin() {
  const host::Pixel shirt{40, 90, 170}, stripe{230, 200, 60}, trousers{90, 60, 40}, skin{225, 180, 140},
      eye{20, 20, 30}, mouth{150, 50, 50};
  host::Picture picture(kSkinSize, kSkinSize);
  const int half = kSkinSize / 2;
  for (int y = 0; y < kSkinSize; ++y) {
    for (int x = 0; x < kSkinSize; ++x) {
      const int column = x % half, row = y % half;
      const Region region = static_cast<Region>(x / half + 2 * (y / half));
      host::Pixel& pixel = picture.At(x, y);
      pixel = region == kShirt ? (row / 8 % 3 == 1 ? stripe : shirt) : region == kTrousers ? trousers : skin;
      if (region != kFace) continue;
      const bool is_eye =
          row >= 18 && row < 28 && ((column >= 12 && column < 24) || (column >= 40 && column < 52));
      const bool is_mouth = row >= 44 && row < 50 && column >= 20 && column < 44;
      if (is_eye) pixel = eye;
      if (is_mouth) pixel = mouth;
    }
  }
  return picture;
}

/// Rolling hills, and one peak at row 64 and column 176, so that the map's rows and columns can be told apart
/// on the ground.
host::Picture HeightMap() {
  constexpr int kSize = 256, kPeakRow = 64, kPeakColumn = 176;
  host::Picture picture(kSize, kSize);
  for (int row = 0; row < kSize; ++row) {
    for (int column = 0; column < kSize; ++column) {
      const float hills = 0.15f + 0.08f * std::sin(0.08f * column) * std::cos(0.06f * row);
      const float distance = std::hypot(row - kPeakRow, column - kPeakColumn);
      const float peak = 0.75f * std::exp(-distance * distance / 800);
      const auto grey = static_cast<std::uint8_t>(std::lround(255 * std::min(hills + peak, 1.0f)));
      picture.At(column, row) = {grey, grey, grey};
    }
  }
  return picture;
}

bool Write(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  return static_cast<bool>(file << bytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_media FOLDER\n";
    return 1;
  }
  const std::string folder = argv[1];
  const Figure figure = BuildFigure();
  const bool written = Write(folder + "/walker.md2", Md2File(figure)) &&
                       Write(folder + "/figure.b3d", B3dFile(figure, "walker.png")) &&
                       Skin().SavePng(folder + "/walker.png") && HeightMap().SavePng(folder + "/hills.png");
  if (!written) std::cerr << "Cannot write into " << folder << '\n';
  return written ? 0 : 1;
}
