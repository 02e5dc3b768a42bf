/*
 * Turns changes of the game state's target into the life of a single marker object. A null target
 * destroys the marker; any other reuses the live one or instantiates the prefab beside this
 * object, under the same parent. The marker is then positioned and given its canvas and target,
 * after which it follows on its own.
 */
#include "ui/hud/battle/TargetLockMarkerSpawner.h"

#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/battle/TargetLockMarker.h"

#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"
#include "ui/RectTransformUtility.h"

namespace orvane {

void TargetLockMarkerSpawner::Start() {
    const engine::Ref<TargetLockMarkerSpawner> self(this);
    GameState::TargetHolder
        .Subscribe([self](const engine::Ref<CharacterBase>& target) {
            // The handle is checked because a notification could arrive once this component is
            // gone.
            if (self) self->OnTargetChanged(target);
        })
        .AddTo(gameObject().get());
}

void TargetLockMarkerSpawner::OnTargetChanged(const engine::Ref<CharacterBase>& target) {
    if (!target) {
        if (marker) engine::Object::Destroy(marker->gameObject());
        return;
    }
    if (!marker) {
        if (!markerPrefab) return;
        marker = engine::Object::Instantiate(markerPrefab, transform()->parent().get());
        if (!marker) return;
        const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
        // Needed only on creation, since a reused marker keeps the same object.
        if (hud && hud->manager) hud->manager->mapSelectObject = marker->gameObject();
    }
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    engine::Camera* camera = engine::Camera::main();
    engine::Vector2 local;
    if (camera && canvasRect) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(TargetLockMarker::HeadPoint(*target));
        ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            canvasRect.get(), engine::Vector2(screen.x, screen.y), hud ? hud->uiCamera : engine::Ref<engine::Camera>(), local);
    }
    // The position has to be set before SetTarget, which records it as the marker's anchor. In the
    // other order, the first update would measure its movement from the old place.
    marker->transform()->set_localPosition(engine::Vector3(local.x, local.y, 0.0f));
    marker->canvasRect = canvasRect;
    marker->SetTarget(target);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TargetLockMarkerSpawner, TargetLockMarkerSpawner)
