#include "core/scene/pivot.h"

#include "core/base/immortal.h"

namespace veltrim {
namespace {
Immortal<Pivot> root;
}

Pivot* const Global::root_ent = &*root;

Entity* Pivot::CopyEntity(Entity* new_parent) { return CopyAs<Pivot>(OrRoot(new_parent)).release(); }

}  // namespace veltrim
