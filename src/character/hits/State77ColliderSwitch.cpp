/*
 * Keeps one shared callback in the world pause controller's list while the component is enabled;
 * each call sets the colliders from the character's current state id.
 */
#include "character/hits/State77ColliderSwitch.h"

#include "foundation/core/services/GlobalGameState.h"
#include "presentation/time/WorldPauseController.h"

#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace orvane {

void State77ColliderSwitch::Awake() {
    if (Colliders.empty()) Colliders = GetComponents<engine::Collider>();
}

void State77ColliderSwitch::OnEnable() {
    // Made once and kept: std::erase compares shared_ptr identity, so a fresh pointer would not
    // match the entry already listed.
    if (!callback_) callback_ = std::make_shared<const std::function<void()>>([this] { Refresh(); });
    GlobalGameState::GetWorldPause();
    auto& callbacks = GlobalGameState::WorldPause()->FrameCallbacks;
    std::erase(callbacks, callback_);
    callbacks.push_back(callback_);
}

void State77ColliderSwitch::OnDisable() {
    if (const auto pause = GlobalGameState::WorldPause()) std::erase(pause->FrameCallbacks, callback_);
}

void State77ColliderSwitch::Refresh() {
    const CharacterBase& character = *Character;
    if (character.IsFrozen()) return;
    // State 77 gives false, 76 gives true; every unfrozen call rewrites the flag, overriding
    // changes made elsewhere.
    const bool on = character.CurrentStateId() != StateId;
    for (const auto& collider : Colliders)
        if (collider) collider->set_enabled(on);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::State77ColliderSwitch, State77ColliderSwitch)
