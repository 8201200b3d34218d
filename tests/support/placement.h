#pragma once

#include <gtest/gtest.h>
#include <veltrim.h>

#include <array>
#include <vector>

using Triple = std::array<float, 3>;

inline constexpr int kLocal = 0, kGlobal = 1;

/// A pivot with the given local position, angles (pitch, yaw, roll) and scale.
Pivot* PlacedPivot(Entity* parent, Triple position, Triple angles = {}, Triple scale = {1, 1, 1});

std::vector<float> PositionOf(Entity* entity, int global);
/// Pitch, yaw and roll.
std::vector<float> AnglesOf(Entity* entity, int global);
std::vector<float> ScaleOf(Entity* entity, int global);
std::vector<float> WorldMatrixOf(Entity* entity);
std::vector<float> TFormed();

testing::AssertionResult AreNear(const std::vector<float>& actual, const std::vector<float>& expected,
                                 float tolerance = 1e-3f);
