/*
 * Listens to the HUD's target and passes the character found on the target's parent to the marker.
 */
#include "ui/menu/markers/CharacterMarkerBinder.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::CharacterMarkerBinder, CharacterMarkerBinder)

namespace orvane {

void CharacterMarkerBinder::Bind() {
    // Dropping the old subscription first keeps a repeated Bind from handling each change twice.
    // Without a tracker the binder stays idle until Bind is called again.
    subscription_.Dispose();
    Tracker = HudTargetPart::Current();
    if (!Tracker) return;
    subscription_ = Tracker->Target.Subscribe(
        [this](const engine::Ref<engine::Component>& target) { OnTargetChanged(target); });
}

void CharacterMarkerBinder::OnTargetChanged(const engine::Ref<engine::Component>& target) {
    if (!target || !Marker) return;
    const engine::Ref<engine::Transform> parent = target->transform()->parent();
    if (!parent) return;
    if (const engine::Ref<CharacterBase> character = parent->GetComponent<CharacterBase>()) Marker->SetTarget(character);
}

}  // namespace orvane
