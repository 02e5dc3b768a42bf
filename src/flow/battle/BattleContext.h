#pragma once

#include "flow/IFlowContext.h"
#include "flow/battle/BattleRequestQueue.h"
#include "foundation/character/BattlePhaseTable.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvane {

class BattleFlowController;
class BattlePhaseRow;
class BattleUnitRegistry;
class BystanderGroup;
class CharacterBase;
class CharacterSpawner;
class IBattleConditionMonitor;
class PartyGroup;
class PlayerSwitchWatch;
class PlayerUnitHolder;
class QuestTrackerHud;
class UnitEntryPlacement;
class WaveCounter;

// The scene's battle hub: the units, the player's character, party and bystanders, waves, the
// condition monitor with its request queue, the phase table and the flow controller of the battle.
// It registers itself in the global hub when it wakes. Group components, the flow controller and
// the monitor left unwired are taken from (or added to) the context's own object.
class BattleContext : public engine::MonoBehaviour, public IFlowContext {
public:
    // Fixed texts of the spawn step.
    static constexpr const char* UnitContainerPrefab = "BattleUnit";
    static constexpr const char* UnitContainerParent = "BattleUnits";
    static constexpr const char* UnitNameFormat = "BattleUnit{0}_{1}";
    static constexpr const char* HpTargetErrorText = "BattleContext: the HP request's target failed: ";
    static constexpr const char* UnknownHpTargetLog = "BattleContext: HP request '{0}' names no scene character '{1}'; skipped";
    static constexpr const char* MissingPlacedUnitLog = "BattleContext: no scene unit '{1}' for body {0}; skipped";
    static constexpr const char* BadEntryLog = "BattleContext: the phase table has no placement for entry {0}";
    static constexpr const char* NoGroundLog = "BattleContext: no ground under the entry point {0}";
    static constexpr const char* AnchorGroundLog = "BattleContext: the unit enters at the anchor's depth {0}";
    static constexpr const char* NoAnchorGroundLog = "BattleContext: no ground at the anchor {0}; the unit enters unsnapped";
    static constexpr const char* ContainerFailedLog = "BattleContext: the unit container could not be spawned: {0}";
    static constexpr const char* SpawnedLog = "BattleContext: body {0} spawned as {1} at {2} (entry point {3})";
    static constexpr const char* EmptyBattleSkippedLog =
        "BattleContext: battle {0} has no units and no active body can meet its conditions; not run";

    // True while a battle runs.
    rx::ReactiveProperty<bool> Busy{false};
    engine::Ref<BattleUnitRegistry> UnitRegistry;
    engine::Ref<PlayerUnitHolder> PlayerHolder;
    engine::Ref<PartyGroup> Party;
    engine::Ref<BystanderGroup> Bystanders;
    engine::Ref<WaveCounter> Waves;
    engine::Ref<PlayerSwitchWatch> SwitchWatch;
    engine::Ref<BattleFlowController> FlowController;
    // The object of the condition monitor; shown when a battle begins.
    engine::Ref<engine::GameObject> MonitorObject;
    engine::Ref<QuestTrackerHud> QuestTracker;
    IBattleConditionMonitor* Monitor = nullptr;
    BattleRequestQueue Requests;
    std::shared_ptr<BattlePhaseTable> PhaseTable = std::make_shared<BattlePhaseTable>();
    std::shared_ptr<CharacterSpawner> UnitSpawner;
    // Units registered since the last Begin; part of every spawned unit's name.
    std::int32_t SpawnCount = 0;
    // Written by the battle-start task before Begin: a non-zero value replaces the first phase
    // entry's key of that Begin's table load, and is reset to 0.
    std::int32_t EncounterValue = 0;
    // While true, the scene bootstrap's behaviour is kept disabled.
    bool BootstrapSuppressed = false;
    // While set during a battle, the area's event points switch themselves off for good.
    bool ConsumesEventPoints = false;
    // Clear event of a battle end; per stage (index - 1) a time limit in seconds and the script
    // played when the timer passed it (a limit of 0 never does).
    std::string DefaultClearScript;
    std::vector<std::int32_t> ClearTimeLimits;
    std::vector<std::string> TimedClearScripts;

    // Starts a battle of the mode: the table loaded, the waves set and the flow set up. A battle
    // without units is not run while there is no active body (nothing could end it).
    void Begin(std::int32_t mode) override;
    void LoadPhaseTable(std::int32_t mode);
    // Registers a unit that started an encounter (once) and counts it.
    void RegisterSpawnedUnit(const engine::Ref<CharacterBase>& unit) override;

    void CollectSceneUnits() override;
    void SpawnPhaseUnits() override;
    void EndBattle() override;

    void AddHpRequest(const std::string& id, const std::string& targetName, std::int32_t percent) override;
    void AddTimerRequest(const std::string& id, std::int32_t seconds) override;
    void AddCountRequest(const std::string& id, std::int32_t count) override;
    void AddClearRequest(const std::string& id) override;
    void AddTargetRequest(const std::string& id, const std::string& name) override;
    void SetPhaseCount(std::int32_t count) override;
    std::int32_t GetPhaseCount() const override { return Requests.PhaseCount(); }
    void ArmRequests() override;
    std::string GetMetConditionId() const override;
    bool GetConditionMet() const override;
    void ClearConditionMet() override;
    bool GetConditionHandled() const override;
    float GetWatchTimerElapsed() const override;
    float GetWatchTimerRemaining() const override;

    const UnitList& GetUnits() const override;
    std::int32_t GetUnitCount() const override;
    void AddUnit(const engine::Ref<CharacterBase>& unit) override;
    void RemoveUnit(const engine::Ref<CharacterBase>& unit) override;
    void CollectDownedUnits() override;
    void ActivateUnits() override;
    void ActivateParty() override;
    std::int32_t GetCounter() const override;
    rx::ReactiveProperty<engine::Ref<CharacterBase>>& GetActiveUnitProperty() override;
    engine::Ref<CharacterBase> GetSecondUnit() const override;
    void AddTarget(const engine::Ref<CharacterBase>& unit) override;
    void RemoveTarget(const engine::Ref<CharacterBase>& unit) override;
    void TrackTargets() override;
    void PruneDefeatedTargets() override;
    const UnitList& GetTargets() const override;
    // Null before a player character is bound.
    const engine::Ref<CharacterBase>& GetPlayerUnit() const override;
    void BindPlayerController() override;
    void SetPlayerCharacter(const engine::Ref<CharacterBase>& character) override;
    std::int32_t GetPlayerHp() const override;
    void InitPlayerSwitchWatch() override;
    void CheckPlayerSwitch() override;

    void SetWave(bool active, std::int32_t total) override;
    void ResetWave() override;
    bool NextWave() override;
    bool IsWaveActive() const override;
    std::int32_t GetPhaseEntryCount() const override;
    float GetTimerValue() const override;
    // The phase entry being played, counted from 1.
    std::int32_t GetStageIndex() const override { return GetPhaseEntryCount() + 1; }
    const std::string& GetDefaultClearScript() const override { return DefaultClearScript; }
    const std::vector<std::int32_t>& GetClearTimeLimits() const override { return ClearTimeLimits; }
    const std::vector<std::string>& GetTimedClearScripts() const override { return TimedClearScripts; }
    // Body keys of the units spawned for this battle; empty without a unit registry.
    const std::vector<std::int64_t>& ReleasedCharacterIds() const override;
    // Downed units the registry keeps besides its registered units; empty without a registry.
    const UnitList& SoulUnits() const override;
    void ClearBusy() override { Busy.SetValue(false); }

    rx::ReactiveProperty<bool>& GetBusyProperty() override { return Busy; }
    BattleUnitRegistry& GetUnitRegistry() override;
    PlayerUnitHolder& GetPlayerHolder() override;
    PartyGroup& GetPartyGroup() override;
    BystanderGroup& GetBystanders() override;
    WaveCounter& GetWaveCounter() override;
    BattleRequestQueue& GetRequestQueue() override { return Requests; }
    BattlePhaseTable& GetPhaseTable() override { return *PhaseTable; }
    engine::Ref<QuestTrackerHud> GetQuestTracker() const override { return QuestTracker; }
    bool IsEmptyBattle() const override { return isEmptyBattle_; }
    bool IsBootstrapSuppressed() const override { return BootstrapSuppressed; }
    void SetBootstrapSuppressed(bool value) override { BootstrapSuppressed = value; }
    BattleContext* Context() override { return this; }
    std::int32_t GetEncounterValue() const override { return EncounterValue; }
    void SetEncounterValue(std::int32_t value) override { EncounterValue = value; }
    bool GetConsumesEventPoints() const override { return ConsumesEventPoints; }
    void AddPartyMember(const engine::Ref<CharacterBase>& unit) override;

    void Awake() override;

    static void DescribeFields(engine::Fields<BattleContext>& f);

private:
    // Registers the unit and counts it; false for one listed already.
    bool Register(const engine::Ref<CharacterBase>& unit);
    static bool HasActiveBody();
    engine::Ref<CharacterBase> FindPlacedUnit(std::int64_t bodyKey, const std::string& name) const;
    engine::Ref<CharacterBase> SpawnUnit(std::size_t i, std::int64_t bodyKey, const BattlePhaseRow& row,
                                         const UnitEntryPlacement& placement);
    void OnFrame();

    bool isEmptyBattle_ = false;
};

}  // namespace orvane
