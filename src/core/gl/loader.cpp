#include "core/gl/gl.h"

namespace veltrim::gl {

void LoadEntryPoints() {}

}  // namespace veltrim::gl
