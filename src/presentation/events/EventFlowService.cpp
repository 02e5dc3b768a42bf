/*
 * Carries out the game-flow commands of event scripts by writing to the shared GameState or by
 * passing the request on to the battle hub, the HUD, the scene's character registry or a hook. The
 * hub and the HUD are looked up again at each call, and a command that finds one absent skips that
 * part. The only state kept between calls is CounterObject, which Bind sets and OnScriptEnd
 * clears.
 */
#include "presentation/events/EventFlowService.h"
#include "presentation/events/AffectionHooks.h"
#include "presentation/events/FlowServiceHooks.h"

#include "foundation/core/services/IBattleHub.h"
#include "foundation/scene/SceneDirectoryBase.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/character/StatusComponentQueries.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/hud/IHudManager.h"
#include "foundation/hud/IHudRoot.h"
#include "foundation/hud/IHudWindowLoader.h"
#include "foundation/state/GameState.h"
#include "foundation/state/PlayerCarryRelease.h"
#include "masterdata/tables/MapData.h"
#include "masterdata/framework/MasterDataHost.h"

#include "engine/core/Debug.h"

namespace orvane {

bool EventFlowService::SetNavigationTarget(const std::string& label, const std::string& /*ignored*/, int32_t mapId,
                                           const std::string& key, const std::string& suffix) {
    // Label "Go to" with suffix "Inn" gives "Go to Inn"; an empty label leaves the old text in
    // place, whatever the suffix holds.
    if (!label.empty()) GameState::ObjectiveText.SetValue(label + TargetSeparator + suffix);
    if (MasterDataHost::HasInstance() && MasterDataHost::Instance()->Contains<MapData>(mapId))
        GameState::ObjectiveMapId.SetValue(mapId);
    if (!key.empty()) GameState::ObjectiveTargetName.SetValue(key);
    const auto provider = GlobalGameState::MapGraph();
    if (!provider || !FlowServiceHooks::SearchRoute) return false;
    // The search gets the map id and key as passed in, even when the checks above kept them out of
    // GameState.
    return FlowServiceHooks::SearchRoute(*provider, mapId, key, GameState::DayPhase == 1);
}

void EventFlowService::SetCounterBits(int32_t bits) {
    if (CounterObject && FlowServiceHooks::SetCounterBits) FlowServiceHooks::SetCounterBits(*CounterObject, bits);
}

void EventFlowService::AddAffection(int32_t characterId, int32_t delta) {
    if (AffectionHooks::AddAffection) AffectionHooks::AddAffection(characterId, delta);
}

void EventFlowService::SetBattleFlag(int32_t value) {
    if (const auto battle = GlobalGameState::BattleHub()) battle->SetBootstrapSuppressed(value != 0);
}

void EventFlowService::SetAlternateHudMode(int32_t value) { GameState::AlternateHudMode = value; }

void EventFlowService::RestoreCheckpoint() {
    const auto battle = GlobalGameState::BattleHub();
    // Only the HUD clean-up depends on a busy battle; the carry release and then the rollback run
    // in every case.
    if (battle && battle->IsBusy()) {
        if (const auto sequencer = IHudRoot::CurrentManager()) engine::Object::Destroy(sequencer->GetMapSelectObject());
        if (const auto loader = IHudRoot::CurrentWindowLoader()) loader->CloseUnitWindows();
    }
    PlayerCarryRelease::Run();
    GameState::RestoreFromRollback();
}

void EventFlowService::RefreshChart() {
    if (const auto sequencer = IHudRoot::CurrentManager()) sequencer->RefreshChartState();
}

void EventFlowService::SetupCharacter(const std::string& name, int32_t statusId, const std::string& address,
                                      int32_t value) {
    const auto directory = GlobalGameState::SceneObjects();
    // A missing directory or registry gives a null character and so ends in the same error log as
    // an unknown name.
    const auto character = directory && directory->Registry ? directory->Registry->TryGetCharacter(name)
                                                            : engine::Ref<CharacterBase>();
    if (!character) {
        engine::Debug::LogError(name + MissingCharacterLog);
        return;
    }
    const auto component = character->Components ? character->Components->Component : engine::Ref<CharacterComponent>();
    // Zero for the id or the value and an empty address each mean "leave as it is". The steps are
    // independent, and the status set-up comes first, so the behaviour and the second setting are
    // applied on top of it.
    if (statusId != 0 && component) {
        component->StatusObject->SetupById(statusId);
        component->Refresh();
    }
    if (!address.empty()) StatusComponentQueries::LoadBehaviour(component, address);
    if (value != 0 && component) component->StatusObject->SecondSetting = value;
}

void EventFlowService::OnScriptEnd(bool keepState) {
    // The counter is dropped whatever keepState says, so SetCounterBits does nothing until the
    // next Bind.
    CounterObject = {};
    EventServiceBase::OnScriptEnd(keepState);
}

}  // namespace orvane
