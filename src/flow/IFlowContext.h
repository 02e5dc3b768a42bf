#pragma once

#include "foundation/core/services/IBattleHub.h"

#include "engine/core/Ref.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

class BattlePhaseTable;
class BattleRequestQueue;
class BattleUnitRegistry;
class BystanderGroup;
class CharacterBase;
class PartyGroup;
class PlayerUnitHolder;
class QuestTrackerHud;
class WaveCounter;

// The battle hub of a scene as the battle flow, the condition watches and the requests an event
// script leaves for after the event reach it. The requests, the busy flag and the unit reads are
// those of IBattleHub.
class IFlowContext : public IBattleHub {
public:
    // Condition requests.
    virtual std::int32_t GetPhaseCount() const = 0;
    virtual void ArmRequests() = 0;
    virtual std::string GetMetConditionId() const = 0;
    virtual bool GetConditionMet() const = 0;
    virtual void ClearConditionMet() = 0;
    virtual bool GetConditionHandled() const = 0;
    virtual float GetWatchTimerElapsed() const = 0;
    virtual float GetWatchTimerRemaining() const = 0;

    // Units and player.
    virtual std::int32_t GetUnitCount() const = 0;
    virtual void AddUnit(const engine::Ref<CharacterBase>& unit) = 0;
    virtual void RemoveUnit(const engine::Ref<CharacterBase>& unit) = 0;
    virtual void CollectDownedUnits() = 0;
    virtual void ActivateUnits() = 0;
    virtual void ActivateParty() = 0;
    virtual void AddTarget(const engine::Ref<CharacterBase>& unit) = 0;
    virtual void RemoveTarget(const engine::Ref<CharacterBase>& unit) = 0;
    virtual void TrackTargets() = 0;
    virtual void PruneDefeatedTargets() = 0;
    virtual const UnitList& GetTargets() const = 0;
    virtual void BindPlayerController() = 0;
    virtual void SetPlayerCharacter(const engine::Ref<CharacterBase>& character) = 0;
    virtual std::int32_t GetPlayerHp() const = 0;
    virtual void InitPlayerSwitchWatch() = 0;
    virtual void CheckPlayerSwitch() = 0;

    // Battle course.
    virtual void CollectSceneUnits() = 0;
    virtual void SpawnPhaseUnits() = 0;
    virtual void EndBattle() = 0;

    // Waves, timer and the busy flag.
    virtual void ResetWave() = 0;
    virtual bool NextWave() = 0;
    virtual bool IsWaveActive() const = 0;
    virtual std::int32_t GetPhaseEntryCount() const = 0;
    virtual void ClearBusy() = 0;

    // Accessors.
    virtual BattleUnitRegistry& GetUnitRegistry() = 0;
    virtual PlayerUnitHolder& GetPlayerHolder() = 0;
    virtual PartyGroup& GetPartyGroup() = 0;
    virtual BystanderGroup& GetBystanders() = 0;
    virtual WaveCounter& GetWaveCounter() = 0;
    virtual BattleRequestQueue& GetRequestQueue() = 0;
    virtual BattlePhaseTable& GetPhaseTable() = 0;
    virtual engine::Ref<QuestTrackerHud> GetQuestTracker() const = 0;
    virtual bool IsEmptyBattle() const = 0;
    virtual bool IsBootstrapSuppressed() const = 0;
};

}  // namespace orvane
