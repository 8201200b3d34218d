#pragma once

#include <veltrim.h>

#include <functional>

namespace demo {

/// Moves an exhibit to where it is so many seconds after the start.
using Animation = std::function<void(float seconds)>;

/// Each builds its exhibit under `stand`, whose origin is the middle of the plinth's top.
Animation BuildBanner(Entity* stand);
Animation BuildBrazier(Entity* stand);
Animation BuildBowl(Entity* stand);
Animation BuildCrates(Entity* stand);
Animation BuildGlass(Entity* stand);
Animation BuildGlobe(Entity* stand);
Animation BuildKnot(Entity* stand);
Animation BuildLava(Entity* stand);
Animation BuildPyramid(Entity* stand);
Animation BuildTentacle(Entity* stand);
Animation BuildTree(Entity* stand);

/// These are too large for a plinth.
void BuildHills();
Animation BuildMoon();

}  // namespace demo
