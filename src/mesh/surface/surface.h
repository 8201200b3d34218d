#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/recycled.h"
#include "core/base/userdata.h"
#include "core/base/weak_ref.h"
#include "core/scene/global.h"
#include "mesh/material/brush.h"
#include "mesh/surface/dependents.h"
#include "mesh/surface/geometry.h"
#include "mesh/surface/geometry_buffers.h"

namespace veltrim {

/// Vertices and triangles with one brush. A copy shares the arrays and their GL buffers until either side is
/// edited. The methods take and give command space, and do not check vertex or triangle numbers.
class Surface : public WeakTarget, public HasUserdata<Surface> {
 public:
  /// Like entities, surfaces leave their memory to the next one.
  static std::shared_ptr<Surface> Make() {
    return std::allocate_shared<Surface>(RecycledAllocator<Surface>());
  }
  std::shared_ptr<Surface> Copy() const {
    return std::allocate_shared<Surface>(RecycledAllocator<Surface>(), *this);
  }

  const Geometry& geometry() const { return shared_->geometry; }
  /// For changing the given Dirty groups, now: do not keep the reference across a copy or a draw.
  Geometry& Edit(int groups);
  /// The same for a surface that no culling sphere depends on, so that editing it every frame is cheap.
  Geometry& EditWithinBounds(int groups);

  /// The mesh's culling sphere is now worked out from these positions.
  void AddDependent(Entity& mesh) { dependents_.Add(mesh); }

  /// Grows whenever positions or triangles change, and is above every stamp given out before.
  std::uint64_t shape_stamp() const { return shared_->shape_stamp; }
  static std::uint64_t latest_shape_stamp() { return latest_shape_stamp_; }

  /// The batch that draws the surface, with its buffers up to date. Inside a gl::DrawScope.
  const gl::Batch& UpdateVBO() { return shared_->buffers.Prepare(shared_->geometry, use_buffers); }
  void FreeVBO() { shared_->buffers = {}; }

  int CountVertices() const { return geometry().vertex_count; }
  int CountTriangles() const { return geometry().triangle_count; }
  /// Returns the vertex's number.
  int AddVertex(const Vector& position, float u = 0, float v = 0);
  /// Keeps the low 16 bits of each corner. Returns the new number of triangles.
  int AddTriangle(int a, int b, int c);
  void ClearSurface(bool vertices, bool triangles);
  void RemoveTri(int triangle);

  void VertexCoords(int vertex, const Vector& position) {
    Edit(Dirty::positions).SetPosition(vertex, position.FlipZ());
  }
  void VertexNormal(int vertex, const Vector& normal) {
    Edit(Dirty::normals).SetNormal(vertex, normal.FlipZ());
  }
  void VertexColor(int vertex, const Color& color);
  /// Sets 0 and 1 take u and v; any other number means set 1 with all three.
  void VertexTexCoords(int vertex, const Vector& uvw, int set);

  Vector VertexPosition(int vertex) const { return geometry().Position(vertex).FlipZ(); }
  Vector VertexNormal(int vertex) const { return geometry().Normal(vertex).FlipZ(); }
  Color VertexColor(int vertex) const;
  Vector VertexTexCoords(int vertex, int set) const;
  float VertexX(int vertex) const { return VertexPosition(vertex).x; }
  float VertexY(int vertex) const { return VertexPosition(vertex).y; }
  float VertexZ(int vertex) const { return VertexPosition(vertex).z; }
  float VertexNX(int vertex) const { return VertexNormal(vertex).x; }
  float VertexNY(int vertex) const { return VertexNormal(vertex).y; }
  float VertexNZ(int vertex) const { return VertexNormal(vertex).z; }
  float VertexRed(int vertex) const { return VertexColor(vertex).red; }
  float VertexGreen(int vertex) const { return VertexColor(vertex).green; }
  float VertexBlue(int vertex) const { return VertexColor(vertex).blue; }
  float VertexAlpha(int vertex) const { return VertexColor(vertex).alpha; }
  float VertexU(int vertex, int set) const { return VertexTexCoords(vertex, set).x; }
  float VertexV(int vertex, int set) const { return VertexTexCoords(vertex, set).y; }
  float VertexW(int vertex, int set) const { return VertexTexCoords(vertex, set).z; }

  int TriangleVertex(int triangle, int corner) const { return geometry().CornersOf(triangle)[corner]; }
  /// Not normalised.
  Vector TriangleNormal(int triangle) const;
  float TriangleNX(int triangle) const { return TriangleNormal(triangle).x; }
  float TriangleNY(int triangle) const { return TriangleNormal(triangle).y; }
  float TriangleNZ(int triangle) const { return TriangleNormal(triangle).z; }

  // These set every vertex.
  void SurfaceColor(float red, float green, float blue);
  void SurfaceColor(float red, float green, float blue, float alpha);
  void SurfaceRed(float red) { FillChannel(0, red); }
  void SurfaceGreen(float green) { FillChannel(1, green); }
  void SurfaceBlue(float blue) { FillChannel(2, blue); }
  void SurfaceAlpha(float alpha) { FillChannel(3, alpha); }

  void UpdateNormals();
  /// Fills set 1 with each vertex's place in the bounding box, 0..1 on three axes.
  void UpdateTexCoords();

  void PaintSurface(const Brush& paint) { brush = paint; }
  Brush* GetSurfaceBrush() const { return brush.Copy(); }

 private:
  struct Shared {
    GeometryBuffers buffers;
    Geometry geometry;
    std::uint64_t shape_stamp = 0;
  };

  void FillChannel(int channel, float value);

  static inline std::uint64_t latest_shape_stamp_ = 0;
  std::shared_ptr<Shared> shared_ = std::allocate_shared<Shared>(RecycledAllocator<Shared>());

 public:
  Shader* shader = Global::ambient_shader;
  bool use_buffers = Global::vbo_enabled;  ///< Set it before the first draw or copy.
  Brush brush;

 private:
  Dependents dependents_;
};

/// A mesh's surfaces, in memory that is kept like theirs.
using SurfaceList = std::vector<std::shared_ptr<Surface>, RecycledAllocator<std::shared_ptr<Surface>>>;

}  // namespace veltrim
