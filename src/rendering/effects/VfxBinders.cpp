/*
 * Feeds a texture or a mesh filter's shared mesh to a named property of a visual effect.
 * UpdateBinding asks IsValid again before it writes, so a missing object or a graph without that
 * property leaves the effect as it was.
 */
#include "rendering/effects/VfxBinders.h"

#include "engine/core/TypeRegistry.h"
#include "vfx/VisualEffect.h"

namespace orvane {

bool VfxTextureBinder::IsValid(vfx::VisualEffect& component) { return texture && component.HasTexture(property); }

// Sets the texture: a binder that bound nothing would leave the graph's texture unset.
void VfxTextureBinder::UpdateBinding(vfx::VisualEffect& component) {
    if (IsValid(component)) component.SetTexture(property, texture.get());
}

bool VfxMeshFilterBinder::IsValid(vfx::VisualEffect& component) {
    // The reference is tested before sharedMesh() is called through it.
    return component.HasMesh(property) && target && target->sharedMesh() != nullptr;
}

void VfxMeshFilterBinder::UpdateBinding(vfx::VisualEffect& component) {
    if (IsValid(component)) component.SetMesh(property, target->sharedMesh());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::VfxTextureBinder, VfxTextureBinder)
ENGINE_REGISTER_TYPE_NAMED(orvane::VfxMeshFilterBinder, VfxMeshFilterBinder)
