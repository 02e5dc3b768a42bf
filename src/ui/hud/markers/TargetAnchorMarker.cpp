/*
 * Keeps the marker on a character's anchor, looked up once in SetTarget and read again each frame.
 */
#include "ui/hud/markers/TargetAnchorMarker.h"

#include "foundation/character/CharacterBase.h"
#include "ui/hud/prompts/HudPartLookup.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::TargetAnchorMarker, TargetAnchorMarker)

namespace orvane {

void TargetAnchorMarker::SetTarget(const engine::Ref<CharacterBase>& character) {
    if (!character) return;
    anchor = HudPartLookup::AnchorOf(character.get());
    // A character without an anchor clears the old one, so the marker stops where it is.
    if (anchor) Place();
}

void TargetAnchorMarker::Place() {
    if (anchor) HudPartLookup::Place(*transform(), anchor->position());
}

void TargetAnchorMarker::Update() {
    if (anchor && HudPartLookup::CanPlace()) Place();
}

}  // namespace orvane
