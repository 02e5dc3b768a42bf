/*
 * Prepares one phase entry of a battle and then picks what follows it. Enter works in a set order:
 * it binds the player, places the units, starts two detached tasks for the fade and the sound
 * groups, then sees to the music and, with a second unit and no active quest, to the camera and
 * the screen. Update is polled until the fade has let go of Busy and the player has reached a
 * posture state, then sends Intro, ScriptedEntry or NormalEntry. The fade can outlast both this
 * state and the controller, so it checks for each of them before writing to it.
 */
#include "flow/battle/states/BattleSetupState.h"

#include "character/presentation/effects/RendererFade.h"
#include "character/status/StatusSetup.h"
#include "foundation/scene/ICameraService.h"
#include "field/objects/PrefabRegistry.h"
#include "field/objects/SceneObjectDirectory.h"
#include "flow/IFlowContext.h"
#include "flow/battle/BattleHud.h"
#include "flow/battle/BattleOverrideFlags.h"
#include "flow/battle/BattleUnits.h"
#include "flow/battle/PlayerUnitHolder.h"
#include "flow/battle/states/BattleFlowTerms.h"
#include "foundation/character/BattlePhaseTable.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/numeric/IIntRange.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/hud/IHudRoot.h"
#include "foundation/state/GameState.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "gameplay/SceneBootstrap.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/BodyData.h"
#include "presentation/assets/AssetKeys.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"

#include "engine/core/Debug.h"
#include "render/Volume.h"
#include "render/VolumeComponent.h"
#include "render/VolumeProfile.h"
#include "task/CancellationToken.h"
#include "task/WhenAll.h"

#include <string>
#include <vector>

namespace orvane {

namespace {

// The model name of the body's row, or empty without one.
std::string ModelName(std::int64_t characterId) {
    // A missing host, row or sound set name gives the same empty string, which the unit loop of
    // the preload skips.
    if (!MasterDataHost::HasInstance()) return {};
    const BodyData row = MasterDataHost::Instance()->Get<BodyData>(characterId);
    if (!row || !row->SoundSetName()) return {};
    return row->SoundSetName()->str();
}

std::int64_t CharacterIdOf(const engine::Ref<CharacterBase>& unit) {
    if (!unit || !unit->Components) return 0;
    // The id sits on the calculator of a StatusSetup, while the unit holds its component under a
    // base type, hence the cast. Another kind of component gives 0, just as a missing unit does.
    const auto* extended = dynamic_cast<const StatusSetup*>(unit->Components->Component.get());
    return extended && extended->Calculator ? extended->Calculator->CharacterId() : 0;
}

}  // namespace

void BattleSetupState::Enter() {
    engine::Debug::Log(EnterLog);
    // Made only when there are none, so flags that already exist are kept. Update writes through
    // this pointer without a check, so it has to be set by then.
    if (!GlobalGameState::BattleOverrides()) GlobalGameState::SetBattleOverrides(std::make_shared<BattleOverrideFlags>());
    BattleFlowController& owner = Owner();
    IFlowContext& context = *owner.Context;
    // The player is bound first: without a player controller the binding throws, and the battle
    // ends here rather than staying busy with no flow to clear it. Nothing in between reads it.
    try {
        context.BindPlayerController();
    } catch (...) {
        context.EndBattle();
        throw;
    }
    context.GetBusyProperty().SetValue(true);
    context.ClearConditionMet();
    context.SpawnPhaseUnits();
    // Both tasks walk the context's unit list, so they start after SpawnPhaseUnits. Forget lets
    // Enter go on without waiting for either.
    FadeInUnitsAsync().Forget();
    PreloadUnitAssetsAsync().Forget();
    if (owner.EntryCounter == 0) context.CollectSceneUnits();

    BattlePhaseTable& table = context.GetPhaseTable();
    if (table.Option6()) {
        if (const auto second = context.GetSecondUnit()) {
            // The half is taken from the maximum, not from the current value, and is cut to a
            // whole number: a maximum of 301 gives 150.5, so 150 is taken off.
            if (const auto life = BattleUnits::Status(second))
                life->Add(-static_cast<std::int32_t>(static_cast<float>(life->Maximum()) * 0.5f));
        }
    }
    // Kept on the controller because TimedWaitState later reads this name as a number of seconds.
    owner.PhaseName = table.Name();

    engine::Ref<sound::SoundEvent> music;
    const auto& tracks = table.PhaseAssets();
    // The sign is tested before the cast, since a negative counter would turn into a huge index.
    // With two tracks, entry 1 takes the second and entry 2 takes none, which leads to the asset
    // manager's slot below. If that gives nothing either, no music call is made.
    if (owner.EntryCounter >= 0 && static_cast<std::size_t>(owner.EntryCounter) < tracks.size())
        music = tracks[static_cast<std::size_t>(owner.EntryCounter)];
    if (!music && AssetManager::HasInstance()) music = AssetManager::Instance()->GetAssetSlot02();
    if (music) SoundHelper::PlayMusicDefault(music, 0, true, true);

    engine::Debug::Log(ReadyLog);
    if (context.GetSecondUnit() && !GameState::IsQuestActive) {
        context.SetBootstrapSuppressed(false);
        if (const auto bootstrap = GlobalGameState::SceneBootstrap()) bootstrap->set_enabled(true);
        // With Option7 set, the camera stays attached and both the HUD panel and the volume are
        // left as they are.
        if (!table.Option7()) {
            if (const auto camera = GlobalGameState::CameraService()) camera->Detach();
            // The field HUD panels stay hidden while the intro plays.
            BattleHud::SetPanelHidden(IHudRoot::CurrentHudPanel(), true);
            EnableBattleVolume();
        }
    }
}

void BattleSetupState::Update() {
    // Only the fade of a later entry sets this, so a first entry is not held up here.
    if (Busy) return;
    BattleFlowController& owner = Owner();
    IFlowContext& context = *owner.Context;
    const bool boss = BattleFlowTerms::IsBossCase(context);
    // A later entry leaves at once; the steps below still run (the posture command once, the
    // override flags of a scripted table), their events refused behind the first one.
    if (owner.EntryCounter > 0) Machine().SendEvent(boss ? BattleFlowEvent::Intro : BattleFlowEvent::NormalEntry);
    // A body driven across a map change is handed to the new scene's controller only after the field's
    // battle was begun: while the set-up has no player, it takes the one the controller holds now.
    if (!context.GetPlayerUnit() && context.GetPlayerHolder().Controller) context.BindPlayerController();
    const engine::Ref<CharacterBase>& player = context.GetPlayerUnit();
    if (!player) return;
    const std::int32_t state = player->CurrentStateId();
    // A player outside PostureStateA is sent the posture command, PostureStateB included, but not
    // while CommandFlag is set, so that polling does not repeat it.
    if (state != BattleFlowTerms::PostureStateA) {
        if (!player->CommandFlag) player->ReceiveCommand(BattleFlowTerms::PostureCommand);
        // PostureStateB is enough for the boss case below; the other entries go on waiting for
        // PostureStateA.
        if (state != BattleFlowTerms::PostureStateB) return;
    }
    // Tested ahead of Option1, so a boss entry does not copy the table's override flags.
    if (boss) {
        Machine().SendEvent(BattleFlowEvent::Intro);
        return;
    }
    if (state != BattleFlowTerms::PostureStateA) return;
    BattlePhaseTable& table = context.GetPhaseTable();
    if (table.Option1()) {
        // Written before the event goes out, because ScriptedPhaseState applies these flags in its
        // Enter.
        GlobalGameState::BattleOverrides()->Set(table.Option2(), table.Option3(), table.Option4(), table.Option5());
        Machine().SendEvent(BattleFlowEvent::ScriptedEntry);
    } else {
        Machine().SendEvent(BattleFlowEvent::NormalEntry);
    }
}

task::Task<void> BattleSetupState::FadeInUnitsAsync() {
    BattleFlowController& owner = Owner();
    if (owner.EntryCounter == 0) co_return;
    IFlowContext& context = *owner.Context;
    // Both guards are taken before the wait. The local copy of the shared pointer keeps the flag
    // readable once this object is gone, when the member alive_ could no longer be read.
    const engine::Ref<BattleFlowController> alive(&owner);
    const std::shared_ptr<bool> stateAlive = alive_;
    Busy = true;
    task::CancellationTokenSource source;
    std::vector<task::Task<void>> fades;
    for (const auto& unit : IFlowContext::UnitList(context.GetUnits())) {
        if (!unit) continue;
        unit->HoldFlag = true;
        fades.push_back(RendererFade::FadeAlphaAsync(unit, 0.0f, 1.0f, FadeSeconds, true, source.Token()));
    }
    // A fade that ends with an exception is logged and goes no further, so the release below still
    // runs. Otherwise the units would stay held and Busy would stop Update for good.
    try {
        co_await task::WhenAll(std::move(fades));
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string("BattleSetupState: a unit fade ended early: ") + error.what());
    }
    if (!alive) co_return;
    // The list is read again instead of being remembered from before the wait, so a unit that
    // joined meanwhile has its flag cleared too.
    for (const auto& unit : IFlowContext::UnitList(context.GetUnits()))
        if (unit) unit->HoldFlag = false;
    // The controller can outlive this state when its machine is rebuilt; the units are then still
    // released, but this member must not be touched.
    if (*stateAlive) Busy = false;
}

// Update does not wait for these loads, so the battle can go on while they run. All that is needed
// from this object is read before the wait, which is why no guard like the fade's is kept.
task::Task<void> BattleSetupState::PreloadUnitAssetsAsync() {
    if (!AssetManager::HasInstance()) co_return;
    const auto manager = AssetManager::Instance();
    IFlowContext& context = *Owner().Context;
    std::vector<task::Task<bool>> loads;
    for (const auto& unit : IFlowContext::UnitList(context.GetUnits())) {
        const std::string model = ModelName(CharacterIdOf(unit));
        if (model.empty()) continue;
        loads.push_back(manager->LoadSoundGroupAsync(AssetKeys::Join(model, AssetKeys::BodySuffixA)));
        loads.push_back(manager->LoadSoundGroupAsync(AssetKeys::Join(model, AssetKeys::BodySuffixB)));
    }
    // The active body is a bare component and not a unit, so CharacterIdOf cannot take it and the
    // same cast is made here.
    if (const auto& active = CharacterStatusRegistry::Instance()->ActiveBodyComponent) {
        const auto* extended = dynamic_cast<const StatusSetup*>(active.get());
        const std::string model =
            extended && extended->Calculator ? ModelName(extended->Calculator->CharacterId()) : std::string();
        if (AssetKeys::IsSpecified(model)) {
            loads.push_back(manager->LoadSoundGroupAsync(AssetKeys::Join(model, AssetKeys::BodySuffixB)));
            loads.push_back(manager->LoadSoundGroupAsync(AssetKeys::Join(model, AssetKeys::BodySuffixA)));
        }
    }
    try {
        co_await task::WhenAll(std::move(loads));
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string("BattleSetupState: a unit asset load failed: ") + error.what());
    }
}

void BattleSetupState::EnableBattleVolume() {
    engine::Ref<render::Volume> volume;
    if (const auto directory = GlobalGameState::SceneObjects(); directory && directory->Registry) {
        const engine::Ref<engine::Object> found = directory->Registry->TryGetObject(PrefabRegistry::BattleVolumeName);
        // The registry may hold either the game object that carries the volume or the volume
        // component itself, so both are tried before a registered one is spawned.
        if (auto* object = dynamic_cast<engine::GameObject*>(found.get())) volume = object->GetComponent<render::Volume>();
        else if (auto* component = dynamic_cast<render::Volume*>(found.get())) volume = engine::Ref<render::Volume>(component);
    }
    if (!volume) volume = PrefabRegistry::SpawnRegisteredVolume();
    if (!volume || !volume->profile()) return;
    render::ColorAdjustments* adjustments = nullptr;
    if (!volume->profile()->TryGet(adjustments)) return;
    adjustments->active = true;
    // Full desaturation: this is what turns the screen grey.
    adjustments->saturation.set_value(-100.0f);
}

}  // namespace orvane
