#pragma once

#include <veltrim.h>

// Small, sound files and programs: damaged ones are the business of the model fuzzers.
namespace lifetimes {

/// Each gives a path, now and then of a file that does not exist.
const char* AnyImage();
const char* AnyModel();
/// Always exists, since the ground that stands in for a missing one is large.
const char* AnyHeightmap();

/// From text or from files, and now and then broken. None has a geometry stage, which would not take every
/// primitive that it may be drawn with.
Shader* NewShader();
/// The name of a uniform or an attribute of those shaders, other than their sampler, "image", for which
/// GL takes only the number of a unit.
const char* AnyVariable();

}  // namespace lifetimes
