#pragma once

// The flag and mode numbers that several tests pass to the commands.

inline constexpr int kLocal = 0, kGlobal = 1;

inline constexpr int kFullBright = 1, kVertexColors = 2, kFlatShaded = 4, kNoFog = 8, kTwoSided = 16,
                     kAlwaysBlended = 32;
inline constexpr int kMultiply = 2, kAdd = 3;
inline constexpr int kAlphaMap = 2, kMasked = 4, kMipmapped = 8, kClampU = 16, kClampV = 32, kSphereMap = 64,
                     kCubeMap = 128;

/// How a sprite is rendered.
inline constexpr int kOwnMesh = 1, kBatched = 2, kPoints = 3;

/// Collision methods, which are also the pick modes.
inline constexpr int kSphere = 1, kPolygons = 2, kBox = 3;
inline constexpr int kStop = 1, kSlide = 2;
