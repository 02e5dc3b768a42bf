/*
 * Ties a character to two notices: the start of a scene switch, which can lead to OnLeave, and the
 * start of an event script, which can send the owner command 0. A handler id of 0 means not
 * subscribed, so repeating Subscribe does not register a handler twice.
 */
#include "foundation/character/CharacterComponent.h"

#include "foundation/hooks/EventPlayback.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/SceneSwitchHooks.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void CharacterComponent::Subscribe() {
    if (SceneSwitchHooks::EnsureDirector() && switchHandler_ == 0)
        switchHandler_ = SceneSwitchHooks::AddStarted(
            [this](const std::string& from, const std::string& to) { OnSwitchStarted(from, to); }, this);
    if (eventHandler_ == 0) eventHandler_ = EventPlayback::Started().Add([this] { OnEventStarted(); }, this);
}

bool CharacterComponent::Unsubscribe() {
    // A RestoreValue of 0 counts as not set and takes BaseValue; other values are kept.
    if (Parameters.RestoreValue == 0) Parameters.RestoreValue = Parameters.BaseValue;
    if (SceneSwitchHooks::DirectorExists() && switchHandler_ != 0) {
        SceneSwitchHooks::RemoveStarted(switchHandler_);
        switchHandler_ = 0;
    }
    // The started event is static: the handler goes whether or not a player exists, so it never
    // outlives this component.
    const bool removed = eventHandler_ != 0;
    EventPlayback::Started().Remove(eventHandler_);
    eventHandler_ = 0;
    // The answer is true only if a handler was registered and a player still exists.
    if (!EventPlayback::HasPlayer()) return false;
    return removed;
}

void CharacterComponent::OnEventStarted() {
    if (!Owner) return;
    if (Owner->CurrentStateId() == 5 && Calculator->CatalogueKind() != 1) Owner->ReceiveCommand(0);
}

void CharacterComponent::OnSwitchStarted(const std::string& /*from*/, const std::string& to) {
    // The subscription is dropped before the destination is checked, so it serves one switch even
    // when that switch goes to kStayScene.
    if (switchHandler_ != 0 && SceneSwitchHooks::DirectorExists()) SceneSwitchHooks::RemoveStarted(switchHandler_);
    switchHandler_ = 0;
    if (to == kStayScene) return;
    if (LeaveHookEnabled) OnLeave();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CharacterComponent, CharacterComponent)
