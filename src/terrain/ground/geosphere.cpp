/*
 * Builds a planet's height grid and fills it from an equirectangular image. New sizes the heights
 * and records alike and then gives the grid points their directions, which SampleMap needs to find
 * each point's pixel. The slopes it reads wait in the records' normals until UpdateNormals turns
 * them onto the sphere.
 */
#include "terrain/ground/geosphere.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/base/file.h"
#include "mesh/material/image.h"

namespace veltrim {
namespace {

/// An equirectangular image as one run of pixels, so that a step off the side leads into the next row.
class FlatMap {
 public:
  // Keeps a pointer to the image's pixels, so the image must outlive the map. The count relies on
  // the width being declared, and so set, before it.
  explicit FlatMap(const Image& image)
      : pixels_(image.pixels()), width_(image.width()), count_(width_ * image.height()) {}

  std::ptrdiff_t PixelUnder(const Geosphere::Record& record) const {
    // Longitude is never positive, so it steps back from the row's start. At width 256, latitude
    // 10 and longitude -3.5 give 2560 - 7 = 2553, which is column 249 of row 9. Latitude is cut to
    // a whole row first, or its fraction would shift the column.
    return Clamped(static_cast<int>(record.latitude) * width_ + static_cast<int>(2 * record.longitude));
  }

  float Height(std::ptrdiff_t pixel) const { return pixels_[pixel] / 255.f; }

  /// The normal that the map has there when it lies flat. The first and last rows count as level.
  Vector Slope(std::ptrdiff_t pixel) const {
    constexpr float kUp = 256;
    // This keeps pixel - step inside the image. Ahead, only the first pixel of the last row can
    // step past the end, and the clamp catches it.
    if (pixel <= width_ || pixel > count_ - width_) return {0, kUp, 0};
    const auto fall = [&](std::ptrdiff_t step) {
      return static_cast<float>(pixels_[pixel - step] - pixels_[Clamped(pixel + step)]);
    };
    return {fall(1), kUp, fall(width_)};
  }

 private:
  std::ptrdiff_t Clamped(std::ptrdiff_t pixel) const {
    return std::clamp<std::ptrdiff_t>(pixel, 0, count_ - 1);
  }

  const unsigned char* pixels_;
  std::ptrdiff_t width_, count_;
};

}  // namespace

Owned<Geosphere> Geosphere::New(int size, Entity* parent) {
  Owned<Geosphere> planet = Create<Geosphere>("", parent);
  // Height 1 then lies 5% above the radius at height 0.
  planet->vertical_scale = 0.05f;
  if (size < 4) return planet;
  planet->heights = HeightGrid(size / 2);
  planet->vertex_records.resize(planet->heights.point_count());
  planet->SetThresholds(size);
  planet->EquirectangularToTOAST();
  return planet;
}

void Geosphere::SetThresholds(int size) {
  constexpr float kPerUnitOfSize[kMaxDepth] = {1700000, 800000, 40000, 10000,  5000,  1000,  200,
                                               10,      1,      0.1f,  0.005f, 1e-3f, 5e-4f, 2e-4f,
                                               1e-4f,   5e-5f,  2e-5f, 1e-5f,  5e-6f, 2e-6f};
  // Size 256 gives 8 - 3 = 5, so depths 0 to 5 are set and deeper ones keep what they had. Size 4
  // gives -1 and sets none.
  const int deepest_split = std::min(static_cast<int>(std::log2(size) - 3), kMaxDepth - 1);
  for (int depth = 0; depth <= deepest_split; ++depth) lod_thresholds[depth] = kPerUnitOfSize[depth] * size;
}

Geosphere* Geosphere::LoadGeosphere(const std::string& file, Entity* parent) {
  constexpr int kSizeWithoutImage = 256;
  const Image image(File::ResourceFilePath(file), Image::kGrey);
  Owned<Geosphere> planet = New(image ? image.width() : kSizeWithoutImage, parent);
  image ? planet->SampleMap(image) : planet->UpdateNormals(0);
  return planet.release();
}

void Geosphere::SampleMap(const Image& image) {
  const FlatMap map(image);
  // Heights and records share their numbering, so a point's number finds both.
  heights.Fill([&](std::size_t point) { return map.Height(map.PixelUnder(vertex_records[point])); });
  for (Record& record : vertex_records) record.normal = map.Slope(map.PixelUnder(record));
  UpdateNormals(1);
}

Entity* Geosphere::StartCopy() { return new Geosphere; }

void Geosphere::FinishCopy(Entity& source, Entity* new_parent) {
  Terrain::FinishCopy(source, new_parent);
  // The source must be a Geosphere, as the cast does not check.
  vertex_records = static_cast<Geosphere&>(source).vertex_records;
}

void Geosphere::ModifyGeosphere(int x, int y, float height) {
  // On a grid of size 128, x runs from 0 to 255 and y from 0 to 128. The last y is allowed because
  // latitude reaches the grid's size at the south pole.
  if (x < 0 || x >= 4 * quarter_size() || y < 0 || y > 2 * quarter_size()) return;
  const toast::GridPoint point = toast::PointUnderPixel(x, y, quarter_size());
  heights.Set(point.row, point.column, height);
}

// A mode other than 0 must run once for each set of slopes, since it overwrites them with its
// result.
void Geosphere::UpdateNormals(int mode) {
  const double size = grid_size();
  for (Record& record : vertex_records) {
    // In double from the start: the longitude has fractional bits that a float difference would round off.
    const double longitude = record.longitude;
    // Longitudes 0 to -128 on a grid of size 128 give angles from pi to 3 pi, one full turn.
    const auto phi = static_cast<float>((longitude - quarter_size()) * -kPi / size * 2);
    const auto theta = static_cast<float>(record.latitude * kPi / size);
    const float x = std::sin(theta) * std::cos(phi), z = std::sin(theta) * std::sin(phi);
    const Vector slope = mode == 0 ? Vector{0, 1, 0} : record.normal;
    // At longitude 0 on the equator x is -1 and z is 0, so a slope (s, 256, t) becomes (256, t,
    // -s). The result is not normalised.
    record.normal = Vector{-x, std::cos(theta), -z} * slope.y + Vector{-z * slope.x, slope.z, x * slope.x};
  }
}

}  // namespace veltrim
