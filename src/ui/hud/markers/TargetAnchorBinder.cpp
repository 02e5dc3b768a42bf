/*
 * Has the marker follow the owner reported by HudPartLookup; the returned model doubles as the
 * bound flag, so a null one makes Bind return false.
 */
#include "ui/hud/markers/TargetAnchorBinder.h"

#include "foundation/character/CharacterBase.h"
#include "ui/hud/prompts/HudPartLookup.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::TargetAnchorBinder, TargetAnchorBinder)

namespace orvane {

bool TargetAnchorBinder::Bind() {
    const engine::Ref<TargetAnchorBinder> self(this);
    model = HudPartLookup::FollowPlainTargetOwner([self](const engine::Ref<CharacterBase>& owner) {
        if (self && self->marker) self->marker->SetTarget(owner);
    });
    return static_cast<bool>(model);
}

}  // namespace orvane
