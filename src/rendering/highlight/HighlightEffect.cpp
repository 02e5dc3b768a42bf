#include "rendering/highlight/HighlightEffect.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void HighlightEffect::LoadProfile(const engine::Ref<HighlightProfile>& profile) {
    if (!profile) return;
    profile_ = profile;
    profile->Load(*this);
}

void HighlightEffect::SaveToProfile() {
    if (profile_) profile_->Save(*this);
}

void HighlightEffect::Refresh(bool discardCachedMeshes) {
    if (discardCachedMeshes) ++meshDiscards_;
    if (enabled()) ++materialSetups_;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::HighlightEffect, HighlightEffect)
ENGINE_REGISTER_TYPE_NAMED(orvane::HighlightProfile, HighlightProfile)
