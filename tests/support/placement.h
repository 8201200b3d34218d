#pragma once

#include <veltrim.h>

#include <vector>

#include "support/modes.h"
#include "support/numbers.h"

/// A pivot with the given local position, angles (pitch, yaw, roll) and scale.
Pivot* PlacedPivot(Entity* parent, Triple position, Triple angles = {}, Triple scale = {1, 1, 1});

std::vector<float> PositionOf(Entity* entity, int global);
/// Pitch, yaw and roll.
std::vector<float> AnglesOf(Entity* entity, int global);
std::vector<float> ScaleOf(Entity* entity, int global);
std::vector<float> WorldMatrixOf(Entity* entity);
std::vector<float> TFormed();
