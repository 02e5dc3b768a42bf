/*
 * Feeds the marker with the owners reported by HudPartLookup's follow helper and keeps the model
 * it returns. Bind gives false when the helper returned no model.
 */
#include "ui/hud/markers/BobbingTargetBinder.h"

#include "foundation/character/CharacterBase.h"
#include "ui/hud/prompts/HudPartLookup.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::BobbingTargetBinder, BobbingTargetBinder)

namespace orvane {

bool BobbingTargetBinder::Bind() {
    const engine::Ref<BobbingTargetBinder> self(this);
    model = HudPartLookup::FollowPlainTargetOwner([self](const engine::Ref<CharacterBase>& owner) {
        if (self && self->marker) self->marker->SetTarget(owner);
    });
    return static_cast<bool>(model);
}

}  // namespace orvane
