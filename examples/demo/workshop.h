#pragma once

// What the demo makes its textures and models with.

#include <veltrim.h>

#include <functional>

namespace demo {

inline constexpr float kPi = 3.14159265f;

// The numbers that veltrim.h explains at BrushFX, BrushBlend, CreateLight and under Textures.
inline constexpr int kFullBright = 1, kVertexColors = 2, kFlatShaded = 4, kNoFog = 8, kTwoSided = 16;
inline constexpr int kBlendAdd = 3;
inline constexpr int kDirectionalLight = 1, kShadowlessPointLight = -2;
inline constexpr int kAlphaMap = 2, kMasked = 4, kClamped = 16 | 32, kSphereMap = 64;

struct Color {
  float red, green, blue, alpha = 1;
};

struct Point {
  float x, y, z;
};

/// `amount` is clamped to 0..1.
Color Mix(Color from, Color to, float amount);
Color Shade(Color color, float brightness);
void Tint(Entity* entity, Color color);
inline void CastShadow(Mesh* mesh) { CreateShadow(mesh, 0, nullptr); }

/// Cloudy values around 0.5 that repeat with period 1 in u and v. The largest blotches are 1 / `cells` wide.
float Noise(float u, float v, int cells);

/// A square texture; u and v run from 0 to 1, right and down.
Texture* PaintTexture(int size, int flags, const std::function<Color(float u, float v)>& paint);
/// A cube of voxels; each coordinate runs from -1 to 1.
Material* PaintMaterial(int size, int flags, const std::function<Color(Point at)>& paint);
/// Heights run from 0 to 1, and so do the longitude u and the latitude v.
Geosphere* SculptPlanet(int size, const std::function<float(float u, float v)>& height_at);

/// Where a sheet's vertex lies; u and v run from 0 to 1, right and down as seen from the front.
using Shape = std::function<Point(float u, float v)>;
/// A grid of quads with smooth normals and the whole texture stretched over it.
Mesh* CreateSheet(int columns, int rows, const Shape& shape, Entity* parent);
void ReshapeSheet(Mesh* sheet, const Shape& shape);

}  // namespace demo
