/*
 * Moves a marker along with a character's anchor while a looping tween bobs it up and down. Tick
 * hides or shows the object, sets x, and calls Offset only when the lift for the prompt's state is
 * not yet applied; Offset sets the resting y and restarts the bob from there. The two applied
 * flags remember which lift is in force.
 */
#include "ui/hud/markers/BobbingTargetMarker.h"

#include "foundation/character/CharacterBase.h"
#include "ui/hud/parts/HudPromptHub.h"
#include "ui/hud/prompts/HudPartLookup.h"

#include "engine/core/TypeRegistry.h"
#include "rx/ObservableSources.h"
#include "tween/ShortcutsTransform.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::BobbingTargetMarker, BobbingTargetMarker)

namespace orvane {

void BobbingTargetMarker::Start() {
    const engine::Ref<BobbingTargetMarker> self(this);
    update_ = rx::EveryUpdate().Subscribe([self](const int64_t&) {
        if (self) self->Tick();
    });
    started_ = true;
}

void BobbingTargetMarker::OnDisable() {
    KillBob();
    // With both flags cleared, the next Tick that gets a projected point calls Offset whatever
    // state the prompt is in.
    raisedApplied = loweredApplied = false;
}

void BobbingTargetMarker::OnDestroy() {
    anchor = {};
    KillBob();
    update_.Dispose();
}

void BobbingTargetMarker::SetTarget(const engine::Ref<CharacterBase>& target) {
    if (!target) return;
    character = target;
    anchor = HudPartLookup::AnchorOf(target.get());
}

void BobbingTargetMarker::Tick() {
    if (!anchor || !HudPartLookup::CanPlace()) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (const engine::Ref<engine::Transform> current = HudPartLookup::AnchorOf(character.get())) anchor = current;
    const std::optional<engine::Vector2> point = HudPartLookup::Project(anchor->position());
    if (!point) return;
    // The current y is read back and kept because the tween is driving it; writing point->y here
    // would break the bob.
    engine::Vector3 local = transform()->localPosition();
    local.x = point->x;
    transform()->set_localPosition(local);
    const engine::Ref<HudPromptHub> hub = HudPartLookup::PromptHub();
    if (hub && hub->IsInteractPromptShown()) {
        if (raisedApplied) return;
        raisedApplied = true;
        loweredApplied = false;
        Offset(point->x, point->y, RaisedLift);
    } else {
        if (loweredApplied) return;
        loweredApplied = true;
        raisedApplied = false;
        Offset(point->x, point->y, LoweredLift);
    }
}

void BobbingTargetMarker::Offset(float x, float y, float d) {
    transform()->set_localPosition(engine::Vector3(x, y + d, 0.0f));
    baseY = transform()->localPosition().y;
    RestartBob();
}

void BobbingTargetMarker::RestartBob() {
    // The old tween has to go first, since two endless tweens would both write the same y.
    KillBob();
    // With a projected y of 200 and the raised lift of 60, baseY is 260 and the marker swings
    // between 260 and 270, one second each way.
    bobTween = tween::DOLocalMoveY(transformPtr(), baseY + BobHeight, BobSeconds)
                   ->SetEase(tween::Ease::InOutSine)
                   ->SetLoops(-1, tween::LoopType::Yoyo);
}

void BobbingTargetMarker::KillBob() {
    if (bobTween) bobTween->Kill(false);
    bobTween.reset();
}

}  // namespace orvane
