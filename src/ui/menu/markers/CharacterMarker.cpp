/*
 * Keeps a bobbing marker over one character on the HUD canvas. SetTarget stores the character and
 * its overhead anchor, and a subscription made in Start runs Follow, which projects the anchor to
 * a canvas point. Follow itself changes only x; the height belongs to the bob tween, whose base
 * PlaceAt moves when UpdateOffset sees the HUD prompt appear or go.
 */
#include "ui/menu/markers/CharacterMarker.h"

#include "foundation/character/CharacterComponentBundle.h"
#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudProjection.h"
#include "ui/hud/HudRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"
#include "rx/ObservableSources.h"
#include "tween/Ease.h"
#include "tween/ShortcutsTransform.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::CharacterMarker, CharacterMarker)

namespace orvane {
namespace {

// The sequencer's canvas of a complete HUD: root, sequencer, canvas and HUD camera.
const ui::RectTransform* HudCanvasArea() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    if (!hud || !hud->uiCamera || !hud->manager || !hud->manager->canvas) return nullptr;
    return dynamic_cast<const ui::RectTransform*>(hud->manager->canvas->transformPtr());
}

engine::Ref<engine::Transform> AnchorOf(const engine::Ref<CharacterBase>& character) {
    if (!character || !character->Components) return {};
    return character->Components->OverheadAnchor;
}

}  // namespace

std::optional<engine::Vector2> CharacterMarker::CanvasPoint(const engine::Vector3& world) {
    const ui::RectTransform* area = HudCanvasArea();
    if (!area) return std::nullopt;
    return HudProjection::ToLocalPoint(world, area);
}

bool CharacterMarker::IsHudMarkerShown() {
    const HudToggleMarker* prompt = HudToggleMarker::Current();
    return prompt && prompt->IsShown();
}

// The updates come from rx and not from the object, so Follow keeps running after it has switched
// the object off and can switch it on again.
void CharacterMarker::Start() {
    engine::Ref<CharacterMarker> self(this);
    subscription_ = rx::EveryUpdate().Subscribe([self](const int64_t&) {
        if (self) self->Follow();
    });
}

void CharacterMarker::OnDestroy() {
    subscription_.Dispose();
    KillBob();
}

void CharacterMarker::KillBob() {
    if (tween_) tween_->Kill();
    tween_.reset();
}

// The old tween goes first, as two endless tweens would both write y. Each leg lasts BobSeconds,
// so a rise and fall takes two seconds.
void CharacterMarker::StartBob() {
    KillBob();
    tween_ = tween::DOLocalMoveY(transformPtr(), BaseY + BobHeight, BobSeconds)
                 ->SetEase(tween::Ease::InOutSine)
                 ->SetLoops(-1, tween::LoopType::Yoyo);
}

void CharacterMarker::Clear() {
    Anchor = {};
    KillBob();
    subscription_.Dispose();
}

void CharacterMarker::SetTarget(const engine::Ref<CharacterBase>& target) {
    if (!target) return;
    Target = target;
    Anchor = AnchorOf(target);
}

// Both flags start false, so the first call places the marker either way; later calls act only
// when the prompt's state has changed.
void CharacterMarker::UpdateOffset(const engine::Vector2& point) {
    const bool shown = IsHudMarkerShown();
    if (shown && !Raised) {
        Raised = true;
        Lowered = false;
        PlaceAt(point, RaisedOffset);
    } else if (!shown && !Lowered) {
        Raised = false;
        Lowered = true;
        PlaceAt(point, LoweredOffset);
    }
}

// With point.y at 200 and RaisedOffset, the marker stands at 260 and bobs up to 270. The position
// is set before StartBob so that the tween starts from the new base.
void CharacterMarker::PlaceAt(const engine::Vector2& point, float offset) {
    const float y = point.y + offset;
    transform()->set_localPosition(engine::Vector3(point.x, y, 0.0f));
    BaseY = y;
    StartBob();
}

void CharacterMarker::Follow() {
    if (!Anchor || !HudCanvasArea()) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (Target) Anchor = AnchorOf(Target);
    if (!Anchor) {
        gameObject()->SetActive(false);
        return;
    }
    // Without a main camera the marker stays shown where it was.
    if (!engine::Camera::main()) return;
    const std::optional<engine::Vector2> point = CanvasPoint(Anchor->position());
    if (!point) return;
    engine::Vector3 local = transform()->localPosition();
    local.x = point->x;
    transform()->set_localPosition(local);
    UpdateOffset(*point);
}

}  // namespace orvane
