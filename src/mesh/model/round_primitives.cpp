/*
 * Builds spheres, cylinders and cones from a segment count. All of them place their vertices with
 * RimPoint, whose last point repeats the first, while u runs on from 1 to 0, so the seam has two
 * vertices at one place. The sphere is built by SphereBuilder, which may spread it over several
 * surfaces; the other two go through CreateWithEnds, which takes the side and the ends as
 * functions. A segment count outside 3 to 100 gives null before any mesh is made.
 */
#include "core/base/degrees.h"
#include "mesh/model/mesh.h"
#include "mesh/model/primitives.h"
#include "mesh/surface/smooth_normals.h"

namespace veltrim {
namespace {

bool IsSegmentCount(int segments) { return segments >= 3 && segments <= 100; }

float Fraction(float part, int whole) { return part / static_cast<float>(whole); }

/// Point `step` of the unit circle at height y. The last is exactly the first, so that the seam closes.
Vector RimPoint(int step, int steps, float y) {
  // The remainder makes the last step compute the very same angle as step 0, rather than 450
  // degrees with its own rounding. With 4 steps, step 1 is at 180 degrees, which is the point (1,
  // y, 0).
  const float angle = 90 + static_cast<float>(step % steps) * Fraction(360, steps);
  return {-cosdeg(angle), y, sindeg(angle)};
}

int AddDiscVertex(Surface& surface, const Vector& point) {
  // Maps x and z from -1..1 to 0..1, so the disc shows the circle inscribed in the texture: (1, y,
  // 0) gets 1 and 0.5.
  return AddVertexInBothSets(surface, point, point.x / 2 + 0.5f, point.z / 2 + 0.5f);
}

/// A sphere of `rings` bands from pole to pole, and twice as many slices.
class SphereBuilder {
 public:
  SphereBuilder(Mesh& mesh, int rings) : mesh_(mesh), surface_(mesh.CreateSurface()), rings_(rings) {}

  void Build() {
    for (int slice = 0; slice < slices(); ++slice) AddCaps(slice);
    for (int slice = 0; slice < slices(); ++slice) {
      // Ring 0 and the last ring are the poles, whose bands AddCaps has made, so 3 rings leave a
      // single band for each slice.
      for (int ring = 1; ring < rings_ - 1; ++ring) AddBand(slice, ring);
    }
    // Smoothed together, or the line where a further surface takes over would show.
    std::vector<Geometry*> geometries;
    for (const auto& surface : mesh_.surfaces) geometries.push_back(&surface->Edit(Dirty::normals));
    SmoothNormals(geometries);
  }

 private:
  int slices() const { return 2 * rings_; }

  int AddPoint(int slice, int ring, bool in_both_sets) {
    // The angle from the pole gives both height and radius: with 4 rings, ring 1 is at 45 degrees,
    // with both about 0.707.
    const float from_pole = static_cast<float>(ring) * Fraction(180, rings_), radius = sindeg(from_pole);
    const Vector point = RimPoint(slice, slices(), cosdeg(from_pole)).Times({radius, 1, radius});
    const float u = 1 - Fraction(slice, slices()), v = Fraction(ring, rings_);
    return in_both_sets ? AddVertexInBothSets(*surface_, point, u, v) : surface_->AddVertex(point, u, v);
  }

  void AddCaps(int slice) {
    // Each slice has its own pair of pole vertices, with u at the middle of the slice, so that the
    // texture is not skewed towards one side.
    const float u = 1 - Fraction(slice + 0.5f, slices());
    const int north = surface_->AddVertex({0, 1, 0}, u, 0);
    const int south = surface_->AddVertex({0, -1, 0}, u, 1);
    for (const int side : {slice, slice + 1}) {
      AddPoint(side, 1, false);
      AddPoint(side, rings_ - 1, false);
    }
    // The six vertices are added in the order north, south, then a northern and a southern rim
    // point for each side. North + 2 and + 4 are therefore the northern pair, and south + 2 and +
    // 4 the southern one.
    surface_->AddTriangle(north, north + 2, north + 4);
    surface_->AddTriangle(south + 4, south + 2, south);
  }

  void AddBand(int slice, int ring) {
    // Room for all four corners is asked for before the first is added, since a triangle can only
    // use vertices of its own surface.
    surface_ = &mesh_.SurfaceWithRoom(*surface_, 4);
    const int a = AddPoint(slice, ring, true), b = AddPoint(slice, ring + 1, true);
    const int c = AddPoint(slice + 1, ring, true), d = AddPoint(slice + 1, ring + 1, true);
    surface_->AddTriangle(c, a, b);
    surface_->AddTriangle(d, c, b);
  }

  Mesh& mesh_;
  Surface* surface_;
  int rings_;
};

void AddCylinderSide(Surface& side, int segments) {
  for (const float v : {0.f, 1.f}) {
    // One point more than there are segments, because the seam needs u = 1 at its start and u = 0
    // at its end.
    for (int k = 0; k <= segments; ++k) {
      AddVertexInBothSets(side, RimPoint(k, segments, 1 - 2 * v), 1 - Fraction(k, segments), v);
    }
  }
  for (int top = 0; top < segments; ++top) {
    // The top row holds segments + 1 vertices: with 8 segments it is 0 to 8, and the vertex below
    // 2 is 11.
    const int bottom = top + segments + 1;
    side.AddTriangle(top + 1, top, bottom);
    side.AddTriangle(bottom + 1, top + 1, bottom);
  }
}

void AddCylinderCaps(Surface& caps, int segments) {
  for (int k = 0; k < segments; ++k) {
    const int top = AddDiscVertex(caps, RimPoint(k, segments, 1));
    const int bottom = AddDiscVertex(caps, RimPoint(k, segments, -1));
    // Top vertices get even numbers and bottom ones odd, so `top - 2` is the previous point of the
    // same rim. Each cap is a fan around its first vertex, 0 or 1, and needs three points before
    // it has a triangle; at k = 2 these are 0, 2, 4 and 5, 3, 1. The opposite order makes the
    // bottom face down.
    if (k < 2) continue;
    caps.AddTriangle(0, top - 2, top);
    caps.AddTriangle(bottom, bottom - 2, 1);
  }
}

void AddConeSide(Surface& side, int segments) {
  const auto add_rim = [&](int k) {
    return AddVertexInBothSets(side, RimPoint(k, segments, -1), 1 - Fraction(k, segments), 1);
  };
  int last_rim = 0;
  for (int k = 0; k < segments; ++k) {
    const int tip = AddVertexInBothSets(side, {0, 1, 0}, 1 - Fraction(k + 0.5f, segments), 0);
    // Only the first segment adds both of its rim points; later ones reuse the last. The tip is
    // repeated for each segment to give it the u of that segment's middle.
    if (k == 0) last_rim = add_rim(0);
    const int rim = add_rim(k + 1);
    side.AddTriangle(rim, tip, last_rim);
    last_rim = rim;
  }
}

void AddConeBase(Surface& base, int segments) {
  for (int k = 0; k < segments; ++k) AddDiscVertex(base, RimPoint(k, segments, -1));
  // A fan around vertex 0, with its corners in the order that faces down.
  for (int k = 2; k < segments; ++k) base.AddTriangle(k, k - 1, 0);
}

using AddPart = void (*)(Surface&, int segments);

Mesh* CreateWithEnds(int segments, AddPart add_side, AddPart add_ends, Entity* parent) {
  if (!IsSegmentCount(segments)) return nullptr;
  Owned<Mesh> mesh = Mesh::New(parent);
  add_side(*mesh->CreateSurface(), segments);
  // The ends get a surface of their own, and UpdateNormals works on each surface by itself, so the
  // rim is not smoothed into the side.
  if (add_ends) add_ends(*mesh->CreateSurface(), segments);
  mesh->UpdateNormals();
  return mesh.release();
}

}  // namespace

Mesh* Mesh::CreateSphere(int segments, Entity* parent) {
  if (!IsSegmentCount(segments)) return nullptr;
  Owned<Mesh> mesh = New(parent);
  SphereBuilder(*mesh, segments).Build();
  return mesh.release();
}

Mesh* Mesh::CreateCylinder(int segments, bool solid, Entity* parent) {
  return CreateWithEnds(segments, AddCylinderSide, solid ? AddCylinderCaps : nullptr, parent);
}

Mesh* Mesh::CreateCone(int segments, bool solid, Entity* parent) {
  return CreateWithEnds(segments, AddConeSide, solid ? AddConeBase : nullptr, parent);
}

}  // namespace veltrim
