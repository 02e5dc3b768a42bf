/*
 * Keeps a marker and its icon over one character: SetTarget picks the character and its anchor,
 * then Update repeats the placing and the icon check each frame while there is an anchor and a
 * main camera.
 */
#include "ui/hud/markers/ControlledCharacterMarker.h"

#include "foundation/character/CharacterBase.h"
#include "gameplay/status/CharacterStatus.h"
#include "ui/hud/prompts/HudPartLookup.h"

#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ControlledCharacterMarker, ControlledCharacterMarker)

namespace orvane {

void ControlledCharacterMarker::SetTarget(const engine::Ref<CharacterBase>& target) {
    if (!target) return;
    character = target;
    anchor = HudPartLookup::AnchorOf(target.get());
    // Without an anchor the marker keeps its last position and icon, and Update stays idle.
    if (!anchor) return;
    Place();
    UpdateIcon();
}

void ControlledCharacterMarker::Place() {
    if (anchor) HudPartLookup::Place(*transform(), anchor->position());
}

void ControlledCharacterMarker::UpdateIcon() {
    if (!icon) return;
    const std::shared_ptr<CharacterStatus> status = HudPartLookup::RegistryStatusOf(character.get());
    icon->SetActive(status && !status->MarkerHidden);
}

void ControlledCharacterMarker::Update() {
    if (!anchor || !engine::Camera::main()) return;
    Place();
    UpdateIcon();
}

}  // namespace orvane
