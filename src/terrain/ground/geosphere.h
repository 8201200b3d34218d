#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "terrain/ground/terrain.h"
#include "terrain/ground/toast.h"

namespace veltrim {

class Image;

/// A planet. Its heights lie on a TOAST grid, whose size is also the radius at height 0.
class Geosphere : public Terrain, public HasUserdata<Geosphere> {
 public:
  /// What a vertex takes from its grid point, in GL space.
  struct Record {
    Vector normal;
    float longitude = 0;  ///< From 0 down to minus the grid's size.
    float latitude = 0;   ///< From 0 at the north pole up to the grid's size.
  };

  // ---- The grid (geosphere.cpp)

  /// `size` is the diameter, and the width of the map that fits. Below 4 it gives a planet without a grid.
  static Geosphere* CreateGeosphere(int size, Entity* parent) { return New(size, parent).release(); }
  /// An image that cannot be read gives a plain sphere.
  static Geosphere* LoadGeosphere(const std::string& file, Entity* parent);
  Entity* StartCopy() override;
  void FinishCopy(Entity& source, Entity* new_parent) override;

  /// By the pixel of an equirectangular map. Does nothing outside it.
  void ModifyGeosphere(int x, int y, float height);
  /// Mode 0 gives the normals of a plain sphere. Any other takes the present normals for slopes on a flat map
  /// and turns them onto the sphere.
  void UpdateNormals(int mode);
  void UpdateNormals() override { UpdateNormals(0); }

  float RadiusAt(float height) const { return grid_size() * (vertical_scale * height + 1); }
  /// The height, in the map's units, of the ground under a corner's place: bilinear among the grid points
  /// around it, so that each of them counts where corners fall between grid points.
  float HeightUnder(const GridPlace& place) const { return heights.Interpolated(HeightPlace(place)); }
  /// The place in the grid's own coordinates whose heights `HeightUnder` mixes.
  GridPlace HeightPlace(const GridPlace& place) const { return toast::HeightPlace(place, quarter_size()); }

  std::vector<Record> vertex_records;  ///< One for each height.

 protected:
  // ---- Triangles (geosphere_triangles.cpp)

  void RecreateROAM(TriangleStream& stream) const override { RecreateGeoROAM(stream); }
  void TreeCheck(ColliderBuilder& collider) override;

 private:
  static constexpr double kPi = 3.141592653589793;

  static Owned<Geosphere> New(int size, Entity* parent);
  int quarter_size() const { return grid_size() / 2; }
  void SetThresholds(int size);

  // ---- Directions of the grid points (geosphere_toast.cpp)

  void EquirectangularToTOAST();
  template <class Visit>
  void TOASTsub(const Visit& visit) const;
  /// Gives `point` the texture coordinates of `direction`, a unit vector in GL space.
  void FaceDirection(std::size_t point, const Vector& direction);
  /// The points inside `leaf` that no corner has `filled` yet.
  void FillBetweenCorners(const toast::Face& leaf, std::vector<bool>& filled);
  void SampleMap(const Image& image);
  void RecreateGeoROAM(TriangleStream& stream) const;
};

}  // namespace veltrim
