/*
 * Keeps a marker placed over one anchor transform, taken from either a character or an object. The
 * setters store the anchor and place the marker at once, and the subscription made in Start
 * repeats the placement every frame through the same PlaceAt. overCharacter records which kind of
 * target was set last and so which lift applies.
 */
#include "ui/hud/guide/ObjectiveMarker.h"

#include "foundation/character/CharacterComponentBundle.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/status/CharacterStatus.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudProjection.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/prompts/HudPartLookup.h"

#include "engine/core/TypeRegistry.h"
#include "rx/ObservableTriggers.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ObjectiveMarker, ObjectiveMarker)

namespace orvane {

namespace {

const ui::RectTransform* HudCanvasRect() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    return hud && hud->manager ? hud->manager->CanvasRect() : nullptr;
}

}  // namespace

// Gives 0 when no status is found for the character, and LiftFor turns 0 into the normal lift of
// 300; size class 1 gives 400.
std::int32_t ObjectiveMarker::SizeClassOf(const CharacterBase& character) {
    const std::shared_ptr<CharacterStatus> status = HudPartLookup::RegistryStatusOf(&character);
    return status ? status->SizeClass : 0;
}

void ObjectiveMarker::SetCharacterTarget(const engine::Ref<CharacterBase>& target) {
    if (!target) return;
    overCharacter = true;
    character = target;
    // A character without components clears the old anchor, so the marker stops following the
    // previous target.
    anchor = target->Components ? target->Components->OverheadAnchor : engine::Ref<engine::Transform>();
    if (anchor) PlaceOverCharacter();
}

void ObjectiveMarker::SetObjectTarget(const engine::Ref<engine::GameObject>& target) {
    if (!target) return;
    overCharacter = false;
    anchor = target->transform();
    PlaceOverObject();
}

void ObjectiveMarker::PlaceAt(float lift) {
    if (!anchor) return;
    // The lift is added after the projection, in canvas units: a point projected to y 100 with a
    // lift of 500 lands at y 600. Without a projected point the marker keeps its last position.
    if (const auto at = HudProjection::ToLocalPoint(anchor->position(), HudCanvasRect()))
        transform()->set_localPosition(engine::Vector3(at->x, at->y + lift, 0.0f));
}

void ObjectiveMarker::PlaceOverCharacter() { PlaceAt(LiftFor(character ? SizeClassOf(*character) : 0)); }

void ObjectiveMarker::PlaceOverObject() { PlaceAt(ObjectLift); }

void ObjectiveMarker::Start() {
    rx::UpdateAsObservable(this)
        .Subscribe([this](const rx::Unit&) {
            if (!anchor) return;
            if (overCharacter) PlaceOverCharacter();
            else PlaceOverObject();
        })
        .AddTo(this);
}

}  // namespace orvane
