/*
 * Moves a lock marker with its target in each late update and turns the player's character towards
 * that target. World points reach the canvas in two steps: the main camera gives a screen point,
 * and the HUD's UI camera turns that into a canvas-local one. The marker's height is tracked as a
 * change against a stored anchor, while its x is set outright. The turn lock taken while facing is
 * released when the marker is destroyed.
 */
#include "ui/hud/battle/TargetLockMarker.h"

#include "character/player/PlayerController.h"
#include "character/utilities/CharacterUtil.h"
#include "field/objects/SceneObjectDirectory.h"
#include "flow/battle/BattleContext.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/objects/TransformUtil.h"
#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/HudRoot.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Camera.h"
#include "ui/RectTransformUtility.h"

namespace orvane {

// The height follows the character's x scale: at scale 2 the point lies 2 * 2.5 = 5 units above
// its position.
engine::Vector3 TargetLockMarker::HeadPoint(const CharacterBase& character) {
    const engine::Ref<engine::Transform> t = character.transform();
    return t->position() + engine::Vector3(0.0f, 1.0f, 0.0f) * (t->localScale().x * HeadHeightFactor);
}

engine::Ref<PlayerController> TargetLockMarker::FindPlayer() {
    const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects();
    if (!directory || !directory->Registry) return {};
    return directory->Registry->TryGetObject(PlayerController::ObjectName).As<PlayerController>();
}

void TargetLockMarker::Awake() { player = FindPlayer(); }

// Releases the lock that FaceTarget takes, so that it does not outlast the marker.
void TargetLockMarker::OnDestroy() {
    if (player && player->ControlledCharacter) player->ControlledCharacter->SetIsTurnLocked(false);
}

// The marker must already be placed over the target, because its present position becomes the
// anchor that later vertical movement is measured from.
void TargetLockMarker::SetTarget(const engine::Ref<CharacterBase>& character) {
    target = character;
    anchorPoint = transform()->localPosition();
}

engine::Vector2 TargetLockMarker::WorldToCanvas(const engine::Vector3& world) const {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    engine::Camera* camera = engine::Camera::main();
    if (!canvasRect || !hud || !hud->uiCamera || !camera) {
        engine::Debug::LogWarning(NoCanvasLog);
        return engine::Vector2(0.0f, 0.0f);
    }
    const float scale = target ? target->transform()->localScale().x : 1.0f;
    const engine::Vector3 screen =
        camera->WorldToScreenPoint(world + engine::Vector3(0.0f, 1.0f, 0.0f) * (scale * HeadHeightFactor));
    engine::Vector2 local;
    ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect.get(), engine::Vector2(screen.x, screen.y),
                                                                 hud->uiCamera, local);
    return local;
}

void TargetLockMarker::UpdateMarker() {
    engine::Camera* camera = engine::Camera::main();
    if (!target || !camera) return;
    const engine::Vector3 at = target->transform()->position();
    const engine::Vector2 c = WorldToCanvas(at);
    // With the anchor at y 100 and the new point at y 130, the marker rises by 30 and the anchor
    // becomes 130. Adding the difference keeps any extra vertical offset the marker has.
    const float dy = c.y - anchorPoint.y;
    if (dy != 0.0f) anchorPoint = engine::Vector3(c.x, c.y, 0.0f);

    const engine::Vector3 v = camera->WorldToViewportPoint(at);
    float x = c.x;
    // Off screen to the right, say at viewport x 1.3, the marker takes the x of edge 1; at -0.2 it
    // takes that of edge 0. Passing v.z keeps the converted point at the target's depth.
    if (!(v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f)) {
        const float edge = v.x > 1.0f ? 1.0f : 0.0f;
        x = WorldToCanvas(camera->ViewportToWorldPoint(engine::Vector3(edge, v.y, v.z))).x;
    }
    const engine::Vector3 local = transform()->localPosition();
    transform()->set_localPosition(engine::Vector3(x, local.y + dy, 0.0f));

    FaceTarget();

    if (target && target->CurrentStateId() == RetargetState)
        if (const engine::Ref<PlayerController> controller = FindPlayer()) controller->SelectNearestCandidate();

    // Without a battle context the marker stays; it goes only when a context exists and is no
    // longer busy.
    const engine::Ref<BattleContext> battle = GlobalGameState::Battle();
    if (battle && !battle->Busy.Value()) engine::Object::Destroy(gameObject());
}

void TargetLockMarker::FaceTarget() {
    if (!player || !target) return;
    const engine::Ref<CharacterBase> ch = player->ControlledCharacter;
    if (!ch || !ch->IsMoving()) return;
    // Taken before the facing is checked, so a moving character is locked even when it needs no
    // turn.
    ch->SetIsTurnLocked(true);
    const float yaw = ch->transform()->eulerAngles().y;
    const float x = ch->transform()->position().x;
    const float targetX = target->transform()->position().x;
    // -1 stands for no turn. A character facing positive x at x 5 with its target at x 2 is turned
    // to 270; with equal x values the facing is left alone.
    float turn = -1.0f;
    if (CharacterUtil::IsFacingPositiveX(yaw) && x > targetX) turn = 270.0f;
    else if (CharacterUtil::IsFacingNegativeX(yaw) && x < targetX) turn = 90.0f;
    if (turn < 0.0f) return;
    const engine::Quaternion rotation = engine::Quaternion::Euler(0.0f, turn, 0.0f);
    TransformUtil::SetRotation(ch->transform(), rotation, true);
    // The model's transform is given the same rotation as the character's, so the two agree.
    if (ch->Components && ch->Components->ModelAnimator)
        TransformUtil::SetRotation(ch->Components->ModelAnimator->transform(), rotation, true);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TargetLockMarker, TargetLockMarker)
