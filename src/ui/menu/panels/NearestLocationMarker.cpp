/*
 * Every few frames, finds the spawn point nearest to the player's character and names the map it
 * leads to on one of two labels. Update first looks up the player and the spawn host, and Refresh
 * runs only once both are there. ShownPointId remembers the last point handled, so standing near
 * the same point does not restart the animations; Hide sets it back to -1, so the point can be
 * shown anew.
 */
#include "ui/menu/panels/NearestLocationMarker.h"

#include "boot/scenes/SceneDirector.h"
#include "event/player/EventScriptPlayer.h"
#include "field/map/SpawnPoints.h"
#include "field/objects/SceneObjectDirectory.h"
#include "flow/battle/BattleContext.h"
#include "foundation/core/services/GlobalGameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/MapData.h"
#include "ui/menu/panels/LocationNameBanner.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Camera.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::NearestLocationMarker, NearestLocationMarker)

namespace orvane {

void NearestLocationMarker::Update() {
    // Raising the interval to at least 1 also keeps the modulo below from dividing by zero. With
    // 3, frames 3, 6 and 9 refresh.
    const int32_t interval = FrameInterval < 1 ? 1 : FrameInterval;
    if (engine::Time::frameCount() % interval != 0) return;
    FindPlayer();
    FindSpawnHost();
    if (Player && SpawnHost) Refresh();
}

void NearestLocationMarker::FindPlayer() {
    if (Player) return;
    const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects();
    if (!directory || !directory->Registry) return;
    Player = directory->Registry->TryGetObject(PlayerController::ObjectName).As<PlayerController>();
}

void NearestLocationMarker::FindSpawnHost() {
    if (!SpawnHost) SpawnHost = engine::Object::FindObjectOfType<AreaBounds>();
}

void NearestLocationMarker::Refresh() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !Player || !SpawnHost) return;
    // The partner stands in while no character is controlled.
    const engine::Ref<CharacterBase> character = Player->ControlledCharacter ? Player->ControlledCharacter : Player->Partner;
    if (!character) return;
    const SpawnPoints points(SpawnHost);
    const int32_t index = points.FindNearest(character->transform()->position(), SearchRadius);

    const engine::Ref<BattleContext> battle = GlobalGameState::Battle();
    const bool blocked = (BlockingObject && BlockingObject->activeInHierarchy()) || EventScriptPlayer::IsPlaying() ||
                         (battle && battle->Busy.Value()) ||
                         (SceneDirector::HasInstance() && SceneDirector::Instance()->IsBusy());
    // A negative index means that no point was found.
    if (index < 0 || blocked) {
        Hide();
        return;
    }
    if (!points.GetFlag(index)) return;
    const int32_t id = points.GetPointId(index);
    const int32_t kind = points.GetKind(index);
    // A confirmed exit goes on even when it is already shown, so that its confirm target is read
    // again at each refresh.
    if (id == ShownPointId && kind != ConfirmedExitKind) return;

    // Stored before the row is looked up, so an ordinary point without a map row is not looked up
    // again at the next refresh.
    ShownPointId = id;
    const MapData row = MasterDataHost::Instance()->Get<MapData>(id);
    if (!row) return;
    const std::string name = LocationNameBanner::MapName(row);

    const engine::Vector3 viewport = camera->WorldToViewportPoint(points.GetPosition(index));
    // Viewport x runs from 0 at the left edge to 1 at the right. A point at -0.2 gets the edge
    // label; one at 1.3 gets the on-screen label.
    if (viewport.x < 0.0f) {
        if (EdgeNameText) EdgeNameText->set_text(name);
        SetHidden(OnScreenAnimator, true);
        SetHidden(EdgeAnimator, false);
        if (EdgeElement) EdgeElement->Play();
        return;
    }
    // Hide clears the shown id, and later refreshes test the target again.
    if (kind == ConfirmedExitKind && !points.GetConfirmTarget()) {
        Hide();
        return;
    }
    if (OnScreenNameText) OnScreenNameText->set_text(name);
    if (Arrow) {
        // The left bound needs no test here, since a negative x has already returned. Outside the
        // other bounds the arrow gets zero rotation.
        const bool inView = viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f;
        Arrow->set_eulerAngles(inView ? engine::Vector3(0.0f, 0.0f, 90.0f) : engine::Vector3());
    }
    SetHidden(OnScreenAnimator, false);
    SetHidden(EdgeAnimator, true);
    if (OnScreenElement) OnScreenElement->Play();
}

void NearestLocationMarker::Hide() {
    ShownPointId = -1;
    SetHidden(OnScreenAnimator, true);
    SetHidden(EdgeAnimator, true);
}

void NearestLocationMarker::SetHidden(const engine::Ref<engine::Animator>& animator, bool hidden) {
    if (animator) animator->SetBool(HideParameter, hidden);
}

}  // namespace orvane
