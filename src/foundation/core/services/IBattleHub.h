#pragma once

#include "engine/core/Ref.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

class BattleContext;
class CharacterBase;

// The scene's battle hub as the game code below the game flow reaches it through
// GlobalGameState::BattleHub(): whether a battle runs, its units and the player's character, the
// encounter a task starts, the clear choice of the field outcome and the requests an event script
// leaves for the battle. The battle context implements it.
class IBattleHub {
public:
    using UnitList = std::vector<engine::Ref<CharacterBase>>;

    virtual ~IBattleHub() = default;

    // The implementing battle context itself.
    virtual BattleContext* Context() = 0;

    // Condition requests.
    virtual void AddHpRequest(const std::string& id, const std::string& targetName, std::int32_t percent) = 0;
    // The time limit in whole seconds.
    virtual void AddTimerRequest(const std::string& id, std::int32_t seconds) = 0;
    virtual void AddCountRequest(const std::string& id, std::int32_t count) = 0;
    virtual void AddClearRequest(const std::string& id) = 0;
    virtual void AddTargetRequest(const std::string& id, const std::string& name) = 0;
    virtual void SetPhaseCount(std::int32_t count) = 0;
    // Also the event's value, after every request of it.
    virtual void SetWave(bool active, std::int32_t total) = 0;

    // True while a battle runs.
    virtual rx::ReactiveProperty<bool>& GetBusyProperty() = 0;
    bool IsBusy() { return GetBusyProperty().Value(); }

    // Units and player.
    virtual const UnitList& GetUnits() const = 0;
    virtual const engine::Ref<CharacterBase>& GetPlayerUnit() const = 0;
    virtual engine::Ref<CharacterBase> GetSecondUnit() const = 0;
    virtual rx::ReactiveProperty<engine::Ref<CharacterBase>>& GetActiveUnitProperty() = 0;
    virtual std::int32_t GetCounter() const = 0;
    virtual float GetTimerValue() const = 0;
    // Joins the unit to the party.
    virtual void AddPartyMember(const engine::Ref<CharacterBase>& unit) = 0;
    virtual void SetBootstrapSuppressed(bool value) = 0;

    // Starting a battle from an encounter.
    virtual void Begin(std::int32_t mode) = 0;
    virtual void RegisterSpawnedUnit(const engine::Ref<CharacterBase>& unit) = 0;
    virtual std::int32_t GetEncounterValue() const = 0;
    virtual void SetEncounterValue(std::int32_t value) = 0;
    virtual bool GetConsumesEventPoints() const = 0;

    // The end of a battle.
    virtual std::int32_t GetStageIndex() const = 0;
    virtual const std::string& GetDefaultClearScript() const = 0;
    virtual const std::vector<std::int32_t>& GetClearTimeLimits() const = 0;
    virtual const std::vector<std::string>& GetTimedClearScripts() const = 0;
    virtual const std::vector<std::int64_t>& ReleasedCharacterIds() const = 0;
    virtual const UnitList& SoulUnits() const = 0;
};

}  // namespace orvane
