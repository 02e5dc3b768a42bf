/*
 * Winds a battle down in two stages. While the state is active, the AI is stopped and an empty
 * battle waits for its player to reach the rest state before Close is sent. Leaving the state then
 * starts a detached task that lets downed units join if the win condition was met, pauses briefly,
 * ends the battle, closes the battle windows and starts music. That task outlives the state's
 * active time, so it checks after its waits that the controller still exists.
 */
#include "flow/battle/states/BattleEndState.h"

#include "boot/AssetAddress.h"
#include "boot/scenes/SceneDirector.h"
#include "character/status/StatusSetup.h"
#include "character/status/StatusSetup2.h"
#include "field/area/AreaDefinitionAsset.h"
#include "flow/IFlowContext.h"
#include "flow/battle/BattleUnitRegistry.h"
#include "flow/battle/PartyGroup.h"
#include "flow/battle/states/BattleFlowTerms.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/hud/IHudRoot.h"
#include "foundation/hud/IHudWindowLoader.h"
#include "foundation/state/GameState.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/BodyData.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"
#include "save/AchievementService.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "task/Waits.h"

namespace orvane {

void BattleEndState::Enter() { BattleFlowTerms::StopAllAi(*Owner().Context); }

void BattleEndState::Update() {
    IFlowContext& context = *Owner().Context;
    if (context.IsEmptyBattle()) {
        const engine::Ref<CharacterBase>& player = context.GetPlayerUnit();
        // Only an empty battle waits here, returning on each update until the player is in state
        // 0; other battles send Close on the first update.
        if (player && player->CurrentStateId() != RestState) {
            // Nothing sets the command flag, so a player the set-up put in its posture would hold the
            // field in the battle: the posture command takes it back out, as the set-up's put it in.
            if (player->CommandFlag || BattleFlowTerms::IsIdle(*player))
                player->ReceiveCommand(BattleFlowTerms::PostureCommand);
            return;
        }
    }
    Machine().SendEvent(BattleFlowEvent::Close);
}

// Nothing awaits the task, so the flow moves on while the close is still running.
void BattleEndState::Exit() { CloseBattleAsync().Forget(); }

task::Task<void> BattleEndState::CloseBattleAsync() {
    // This reference is tested after the waits, before the raw context pointer is used again,
    // because the controller may be gone when the task resumes.
    const engine::Ref<BattleFlowController> owner(&Owner());
    IFlowContext* context = Owner().Context;
    if (const auto& player = context->GetPlayerUnit()) player->HoldFlag = false;
    if (context->GetConditionMet()) co_await JoinDownedUnitsAsync(*context);
    if (!owner) co_return;
    // Enter already stopped the AI; this second pass covers whoever is in the unit and party lists
    // after the join.
    BattleFlowTerms::StopAllAi(*context);
    if (!context->IsEmptyBattle()) co_await task::Delay(CloseDelayMilliseconds);
    if (!owner) co_return;
    context->EndBattle();
    if (const auto loader = IHudRoot::CurrentWindowLoader()) {
        loader->CloseFlowWindow();
        loader->CloseExtraWindow();
        loader->CloseUnitWindows();
    }
    PlayFieldMusic();
}

task::Task<void> BattleEndState::JoinDownedUnitsAsync(IFlowContext& context) {
    const auto registry = CharacterStatusRegistry::Instance();
    for (const auto& unit : IFlowContext::UnitList(context.GetUnitRegistry().Downed)) {
        if (!unit || !unit->Components) continue;
        const auto* extended = dynamic_cast<const StatusSetup*>(unit->Components->Component.get());
        if (!extended || !extended->Calculator) continue;
        const std::int64_t id = extended->Calculator->CharacterId();
        std::shared_ptr<CharacterStatus> status;
        // A downed unit without a stored status is passed over: it neither joins the party nor
        // adds experience.
        if (!registry->TryGetStatus(id, status) || !status) continue;
        status->KeepsPosition = true;
        status->CycleFlag = false;
        context.GetPartyGroup().SetInParty(unit, true);
        GameState::AddBodyId(extended->Calculator->BodyId());
        if (MasterDataHost::HasInstance()) {
            const BodyData row = MasterDataHost::Instance()->Get<BodyData>(id);
            const auto soul = GlobalGameState::StatusSetup();
            if (row && soul && soul->Experience) soul->Experience->AddToBase(row->PartKey5());
        }
        // Stored only after both flags are set, so the registry receives the updated status.
        registry->ReplaceStatus(id, status);
        AchievementService::Instance()->CheckCollection();
    }
    // Awaited once, after the loop has added the experience of the joined units. As the only
    // suspension point here, it also means context is not touched after a resume.
    if (const auto soul = GlobalGameState::StatusSetup()) co_await soul->RunAsync();
}

void BattleEndState::PlayFieldMusic() {
    if (!AssetManager::HasInstance()) return;
    const auto manager = AssetManager::Instance();
    std::string areaKey = SceneDirector::HasInstance() ? SceneDirector::Instance()->ActiveSceneName() : std::string();
    if (!areaKey.empty()) {
        try {
            auto handle = addressables::Addressables::LoadAssetAsync<AreaDefinitionAsset>(AssetAddress::AreaDefinition(areaKey));
            // Blocks until the load is finished, so the choice between area music and fallback is
            // made within this call.
            const engine::Ref<AreaDefinitionAsset> area = handle.WaitForCompletion();
            if (area && manager->Register(&area->Music, AssetKind::Music)) {
                if (const auto sound = area->Music.Asset().As<sound::SoundEvent>()) {
                    SoundHelper::PlayMusicDefault(sound, 0, true, true);
                    return;
                }
            }
        } catch (const std::exception& error) {
            // A failed load is only logged; control goes on to the fallback below, as it does for
            // a missing area, a refused registration or an asset of another type.
            engine::Debug::LogWarning(std::string("BattleEndState: no area music for ") + areaKey + ": " + error.what());
        }
    }
    if (const auto fallback = manager->GetAssetSlot00()) SoundHelper::PlayMusicDefault(fallback, 0, true, true);
}

}  // namespace orvane
