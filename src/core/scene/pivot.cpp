/*
 * Owns the root pivot and points `root_ent` at it for good.
 */
#include "core/scene/pivot.h"

#include "core/base/immortal.h"

namespace veltrim {
namespace {
Immortal<Pivot> root;
}

Pivot* const Global::root_ent = &*root;

}  // namespace veltrim
