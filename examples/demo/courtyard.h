#pragma once

#include <veltrim.h>

namespace demo {

/// The sky, the light, the haze that the camera sees through, and a floor at y = 0.
void BuildCourtyard(Camera* camera);

/// Puts a plinth on the floor and returns a pivot on top of it.
Entity* CreateStand(float x, float z, float plinth_radius);

}  // namespace demo
